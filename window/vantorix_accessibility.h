// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace vx {

// What a screen reader says of the controls a player reads: each compass
// face where the galaxy lies (the words the status and the sentences use
// too), each sky view what it shows, in few words that follow a colon in a
// sentence, with more detail as its description. The description of a control
// that takes the focus is its help, heard once a game; the names stay short,
// since they are heard at every focus. They are words to translate, in the
// context vantorixAccessibleContext; the title's name is a name, not a word.
inline constexpr std::string_view vantorixAccessibleContext = "Accessibility";

// clang-format off
inline constexpr std::array vantorixAccessibleTexts{
    // The controls: a name heard at every focus, and the help heard at the first focus of a game.
    //: The box for the guess's column.
    AccessibleText{"xx", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Column"),
                   /*: The help of the Column and Row boxes: the numbers they take. */
                   QT_TRANSLATE_NOOP("Accessibility", "1 to 50")},
    //: The box for the guess's row.
    AccessibleText{"yy", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Row"), QT_TRANSLATE_NOOP("Accessibility", "1 to 50")},
    //: The Go button: the word on it (context Pictures).
    AccessibleText{"Gogo", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Go"),
                   /*: The Go button's help. */
                   QT_TRANSLATE_NOOP("Accessibility", "Send the scope to the typed column and row")},
    //: The Play Again button after a find: the words on it (context Pictures), on one line.
    AccessibleText{"Again", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Play again"),
                   /*: The Play Again button's help. */
                   QT_TRANSLATE_NOOP("Accessibility", "Hide a new galaxy and start a new game")},
    //: What the guess counter is, heard after its number.
    AccessibleText{"GuessShow", noIndex, "", QT_TRANSLATE_NOOP("Accessibility", "Guesses in this game")},

    // The pictures: a name, and what they show.
    //: The sky picture the scope moves over.
    AccessibleText{"Back", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Night sky"),
                   /*: What the night sky is. */
                   QT_TRANSLATE_NOOP("Accessibility", "The search field, 50 columns by 50 rows")},
    //: The scope's panel, shown while the scope travels.
    AccessibleText{"Mag000", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Scope"),
                   /*: What the scope's panel shows while it travels. */
                   QT_TRANSLATE_NOOP("Accessibility", "The scope, on its way")},
    //: The two bands that cross at the scope.
    AccessibleText{"HBar", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Crosshair"), {}},
    AccessibleText{"VBar", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Crosshair"), {}},
    //: What the title picture is; its name, Orvel-Dax, is a name and stays.
    AccessibleText{"Image1", noIndex, "Orvel-Dax", QT_TRANSLATE_NOOP("Accessibility", "The observatory's title")},
    //: The banner after a find, its first line: the words on it (context Pictures).
    AccessibleText{"DONEONE", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Great Job!"),
                   /*: The banner's second line: the words on it (context Pictures). */
                   QT_TRANSLATE_NOOP("Accessibility", "You Found It!")},

    // The compass faces: where the galaxy lies from the scope, the compass's
    // name and the first words of each arrival sentence and of the status bar
    // ("Down and to the left. Guess 4, column 40 row 15: a glowing star.").
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"UP", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Straight up"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"UPRIGHT", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Up and to the right"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"RIGHT", noIndex, QT_TRANSLATE_NOOP("Accessibility", "To the right"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"DOWNRIGHT", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Down and to the right"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"DOWN", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Straight down"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"DOWNLEFT", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Down and to the left"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"LEFTY", noIndex, QT_TRANSLATE_NOOP("Accessibility", "To the left"), {}},
    //: Where the galaxy lies from the scope; it begins a sentence.
    AccessibleText{"UPLEFT", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Up and to the left"), {}},
    //: The compass once the scope is on the galaxy; the find's sentence
    //: begins with it and an exclamation mark ("Found! Guess 4, ...").
    AccessibleText{"GOOD", noIndex, QT_TRANSLATE_NOOP("Accessibility", "Found"), {}},

    // The sky views: a name that follows a colon in a sentence, and what they show.
    //: Sky view 0, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 0, QT_TRANSLATE_NOOP("Accessibility", "the galaxy"),
                   /*: Sky view 0: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A tilted spiral with pink-violet arms")},
    //: Sky view 1, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 1, QT_TRANSLATE_NOOP("Accessibility", "empty sky"),
                   /*: Sky view 1: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Not a single star")},
    //: Sky view 2, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 2, QT_TRANSLATE_NOOP("Accessibility", "a sun"),
                   /*: Sky view 2: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A large pale-yellow sun")},
    //: Sky view 3, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 3, QT_TRANSLATE_NOOP("Accessibility", "meteors"),
                   /*: Sky view 3: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Meteors streaking down to the right")},
    //: Sky view 4, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 4, QT_TRANSLATE_NOOP("Accessibility", "a ringed planet"),
                   /*: Sky view 4: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A yellow-orange planet with a dark ring")},
    //: Sky view 5, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 5, QT_TRANSLATE_NOOP("Accessibility", "dust"),
                   /*: Sky view 5: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Six brown patches of dust")},
    //: Sky view 6, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 6, QT_TRANSLATE_NOOP("Accessibility", "a star cluster"),
                   /*: Sky view 6: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A loose cluster of small stars")},
    //: Sky view 7, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 7, QT_TRANSLATE_NOOP("Accessibility", "a comet"),
                   /*: Sky view 7: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A yellow comet-like body with a curling tail")},
    //: Sky view 8, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 8, QT_TRANSLATE_NOOP("Accessibility", "a glowing star"),
                   /*: Sky view 8: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A glowing star with a disc seen edge-on and an orbit")},
    //: Sky view 9, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 9, QT_TRANSLATE_NOOP("Accessibility", "a beaming sphere"),
                   /*: Sky view 9: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A grey-violet sphere firing a green beam from its dish")},
    //: Sky view 10, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 10, QT_TRANSLATE_NOOP("Accessibility", "two red discs"),
                   /*: Sky view 10: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Two dark red discs among a few stars")},
    //: Sky view 11, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 11, QT_TRANSLATE_NOOP("Accessibility", "dense stars"),
                   /*: Sky view 11: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A dense scatter of small stars")},
    //: Sky view 12, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 12, QT_TRANSLATE_NOOP("Accessibility", "crowded stars"),
                   /*: Sky view 12: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Stars crowded toward the upper left")},
    //: Sky view 13, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 13, QT_TRANSLATE_NOOP("Accessibility", "a bright star"),
                   /*: Sky view 13: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Small stars and one brighter star at the upper right")},
    //: Sky view 14, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 14, QT_TRANSLATE_NOOP("Accessibility", "a small cluster"),
                   /*: Sky view 14: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A small cluster with three bright stars near it")},
    //: Sky view 15, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 15, QT_TRANSLATE_NOOP("Accessibility", "few stars"),
                   /*: Sky view 15: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "A few small stars")},
    //: Sky view 16, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 16, QT_TRANSLATE_NOOP("Accessibility", "very few stars"),
                   /*: Sky view 16: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Very few stars")},
    //: Sky view 17, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 17, QT_TRANSLATE_NOOP("Accessibility", "seven bright stars"),
                   /*: Sky view 17: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "Stars, seven of them large and bright")},
    //: Sky view 18, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 18, QT_TRANSLATE_NOOP("Accessibility", "small stars"),
                   /*: Sky view 18: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "An even scatter of small stars")},
    //: Sky view 19, its name: after a colon, in lower case ("row 15: the galaxy.").
    AccessibleText{"Mag", 19, QT_TRANSLATE_NOOP("Accessibility", "many stars"),
                   /*: Sky view 19: what it shows. */ QT_TRANSLATE_NOOP("Accessibility", "An even scatter of many small stars")},

    //: One of the comets of the shower after a find.
    AccessibleText{"Comet", 0, QT_TRANSLATE_NOOP("Accessibility", "Comet"), {}},
    AccessibleText{"Comet", 1, QT_TRANSLATE_NOOP("Accessibility", "Comet"), {}},
    AccessibleText{"Comet", 2, QT_TRANSLATE_NOOP("Accessibility", "Comet"), {}},
    AccessibleText{"Comet", 3, QT_TRANSLATE_NOOP("Accessibility", "Comet"), {}},
    AccessibleText{"Comet", 4, QT_TRANSLATE_NOOP("Accessibility", "Comet"), {}},
};
// clang-format on

// The nine compass faces share one square and show one at a time, so they
// read as one compass, named by the face that shows.
inline constexpr std::array<std::string_view, 9> vantorixCompassFaces{
    "UP", "UPLEFT", "UPRIGHT", "LEFTY", "RIGHT", "DOWNLEFT", "DOWNRIGHT", "DOWN", "GOOD"};

inline constexpr std::array vantorixAccessibleGroups{
    //: The compass's description, heard after the compass's name (where the galaxy lies).
    AccessibleGroup{"Compass", QT_TRANSLATE_NOOP("Accessibility", "Galaxy compass"), vantorixCompassFaces},
};

} // namespace vx
