// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_description.h"

#include <array>
#include <string_view>

namespace vx {

// What a screen reader says of the controls a player reads: each compass face
// where the galaxy lies, each sky view what it shows.
// clang-format off
inline constexpr std::array vantorixAccessibleTexts{
    //            control      index  name                description
    AccessibleText{"xx",        noIndex, "Column",          "Column of the guess, 1 to 50"},
    AccessibleText{"yy",        noIndex, "Row",             "Row of the guess, 1 to 50"},
    AccessibleText{"Gogo",      noIndex, "Go",              "Send the scope to the typed column and row"},
    AccessibleText{"Again",     noIndex, "Play again",      "Hide a new galaxy and start a new game"},
    AccessibleText{"GuessShow", noIndex, {},                "Guesses in this game"},
    AccessibleText{"Back",      noIndex, "Night sky",       "The search field, 50 columns by 50 rows"},
    AccessibleText{"Mag000",    noIndex, "Scope",           "The scope, on its way"},
    AccessibleText{"HBar",      noIndex, "Crosshair",       {}},
    AccessibleText{"VBar",      noIndex, "Crosshair",       {}},
    AccessibleText{"Image1",    noIndex, "Orvel-Dax",       "The observatory's title"},
    AccessibleText{"DONEONE",   noIndex, "Great Job!",      "You Found It!"},
    AccessibleText{"UP",        noIndex, "The galaxy lies straight up",           {}},
    AccessibleText{"UPRIGHT",   noIndex, "The galaxy lies up and to the right",   {}},
    AccessibleText{"RIGHT",     noIndex, "The galaxy lies to the right",          {}},
    AccessibleText{"DOWNRIGHT", noIndex, "The galaxy lies down and to the right", {}},
    AccessibleText{"DOWN",      noIndex, "The galaxy lies straight down",         {}},
    AccessibleText{"DOWNLEFT",  noIndex, "The galaxy lies down and to the left",  {}},
    AccessibleText{"LEFTY",     noIndex, "The galaxy lies to the left",           {}},
    AccessibleText{"UPLEFT",    noIndex, "The galaxy lies up and to the left",    {}},
    AccessibleText{"GOOD",      noIndex, "Found",                                 {}},
    AccessibleText{"Mag",  0, "Sky view", "The galaxy: a tilted spiral with pink-violet arms. Found!"},
    AccessibleText{"Mag",  1, "Sky view", "Empty sky, not a single star"},
    AccessibleText{"Mag",  2, "Sky view", "A large pale-yellow sun"},
    AccessibleText{"Mag",  3, "Sky view", "Meteors streaking down to the right"},
    AccessibleText{"Mag",  4, "Sky view", "A yellow-orange planet with a dark ring"},
    AccessibleText{"Mag",  5, "Sky view", "Six brown patches of dust"},
    AccessibleText{"Mag",  6, "Sky view", "A loose cluster of small stars"},
    AccessibleText{"Mag",  7, "Sky view", "A yellow comet-like body with a curling tail"},
    AccessibleText{"Mag",  8, "Sky view", "A glowing star with a disc seen edge-on and an orbit"},
    AccessibleText{"Mag",  9, "Sky view", "A grey-violet sphere firing a green beam from its dish"},
    AccessibleText{"Mag", 10, "Sky view", "Two dark red discs among a few stars"},
    AccessibleText{"Mag", 11, "Sky view", "A dense scatter of small stars"},
    AccessibleText{"Mag", 12, "Sky view", "Stars crowded toward the upper left"},
    AccessibleText{"Mag", 13, "Sky view", "Small stars and one brighter star at the upper right"},
    AccessibleText{"Mag", 14, "Sky view", "A small cluster with three bright stars near it"},
    AccessibleText{"Mag", 15, "Sky view", "A few small stars"},
    AccessibleText{"Mag", 16, "Sky view", "Very few stars"},
    AccessibleText{"Mag", 17, "Sky view", "Stars, seven of them large and bright"},
    AccessibleText{"Mag", 18, "Sky view", "An even scatter of small stars"},
    AccessibleText{"Mag", 19, "Sky view", "An even scatter of many small stars"},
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
