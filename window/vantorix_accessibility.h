// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <array>
#include <string_view>

namespace vx {

// What a screen reader says of the controls a player reads: each compass
// face where the galaxy lies (the words the status and the sentences use
// too), each sky view what it shows, in few words that follow a colon in a
// sentence, with more detail as its description. The description of a control
// that takes the focus is its help, heard once a game; the names stay short,
// since they are heard at every focus.
// clang-format off
inline constexpr std::array vantorixAccessibleTexts{
    //            control      index  name                description
    AccessibleText{"xx",        noIndex, "Column",          "1 to 50"},
    AccessibleText{"yy",        noIndex, "Row",             "1 to 50"},
    AccessibleText{"Gogo",      noIndex, "Go",              "Send the scope to the typed column and row"},
    AccessibleText{"Again",     noIndex, "Play again",      "Hide a new galaxy and start a new game"},
    AccessibleText{"GuessShow", noIndex, {},                "Guesses in this game"},
    AccessibleText{"Back",      noIndex, "Night sky",       "The search field, 50 columns by 50 rows"},
    AccessibleText{"Mag000",    noIndex, "Scope",           "The scope, on its way"},
    AccessibleText{"HBar",      noIndex, "Crosshair",       {}},
    AccessibleText{"VBar",      noIndex, "Crosshair",       {}},
    AccessibleText{"Image1",    noIndex, "Orvel-Dax",       "The observatory's title"},
    AccessibleText{"DONEONE",   noIndex, "Great Job!",      "You Found It!"},
    AccessibleText{"UP",        noIndex, "Straight up",           {}},
    AccessibleText{"UPRIGHT",   noIndex, "Up and to the right",   {}},
    AccessibleText{"RIGHT",     noIndex, "To the right",          {}},
    AccessibleText{"DOWNRIGHT", noIndex, "Down and to the right", {}},
    AccessibleText{"DOWN",      noIndex, "Straight down",         {}},
    AccessibleText{"DOWNLEFT",  noIndex, "Down and to the left",  {}},
    AccessibleText{"LEFTY",     noIndex, "To the left",           {}},
    AccessibleText{"UPLEFT",    noIndex, "Up and to the left",    {}},
    AccessibleText{"GOOD",      noIndex, "Found",                 {}},
    AccessibleText{"Mag",  0, "the galaxy",        "A tilted spiral with pink-violet arms"},
    AccessibleText{"Mag",  1, "empty sky",         "Not a single star"},
    AccessibleText{"Mag",  2, "a sun",             "A large pale-yellow sun"},
    AccessibleText{"Mag",  3, "meteors",           "Meteors streaking down to the right"},
    AccessibleText{"Mag",  4, "a ringed planet",   "A yellow-orange planet with a dark ring"},
    AccessibleText{"Mag",  5, "dust",              "Six brown patches of dust"},
    AccessibleText{"Mag",  6, "a star cluster",    "A loose cluster of small stars"},
    AccessibleText{"Mag",  7, "a comet",           "A yellow comet-like body with a curling tail"},
    AccessibleText{"Mag",  8, "a glowing star",    "A glowing star with a disc seen edge-on and an orbit"},
    AccessibleText{"Mag",  9, "a beaming sphere",  "A grey-violet sphere firing a green beam from its dish"},
    AccessibleText{"Mag", 10, "two red discs",     "Two dark red discs among a few stars"},
    AccessibleText{"Mag", 11, "dense stars",       "A dense scatter of small stars"},
    AccessibleText{"Mag", 12, "crowded stars",     "Stars crowded toward the upper left"},
    AccessibleText{"Mag", 13, "a bright star",     "Small stars and one brighter star at the upper right"},
    AccessibleText{"Mag", 14, "a small cluster",   "A small cluster with three bright stars near it"},
    AccessibleText{"Mag", 15, "few stars",         "A few small stars"},
    AccessibleText{"Mag", 16, "very few stars",    "Very few stars"},
    AccessibleText{"Mag", 17, "seven bright stars", "Stars, seven of them large and bright"},
    AccessibleText{"Mag", 18, "small stars",       "An even scatter of small stars"},
    AccessibleText{"Mag", 19, "many stars",        "An even scatter of many small stars"},
    AccessibleText{"Comet", 0, "Comet", {}},
    AccessibleText{"Comet", 1, "Comet", {}},
    AccessibleText{"Comet", 2, "Comet", {}},
    AccessibleText{"Comet", 3, "Comet", {}},
    AccessibleText{"Comet", 4, "Comet", {}},
};
// clang-format on

// The nine compass faces share one square and show one at a time, so they
// read as one compass, named by the face that shows.
inline constexpr std::array<std::string_view, 9> vantorixCompassFaces{
    "UP", "UPLEFT", "UPRIGHT", "LEFTY", "RIGHT", "DOWNLEFT", "DOWNRIGHT", "DOWN", "GOOD"};

inline constexpr std::array vantorixAccessibleGroups{
    AccessibleGroup{"Compass", "Galaxy compass", vantorixCompassFaces},
};

} // namespace vx
