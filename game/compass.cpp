// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vantorix.h"

// The compass: nine faces of which one shows where the galaxy lies, seen from
// the guess typed in the boxes. Rows grow downwards, so a guessed row greater
// than the galaxy's means the galaxy lies up.

namespace vx {

namespace {
constexpr auto less = std::partial_ordering::less;
constexpr auto same = std::partial_ordering::equivalent;
constexpr auto greater = std::partial_ordering::greater;
} // namespace

void VantorixGame::hideCompass()
{
    UP.setVisible(false);
    UPLEFT.setVisible(false);
    UPRIGHT.setVisible(false);
    LEFTY.setVisible(false);
    RIGHT.setVisible(false);
    DOWNLEFT.setVisible(false);
    DOWNRIGHT.setVisible(false);
    DOWN.setVisible(false);
    GOOD.setVisible(false);
}

// Shows the face when the guessed row Y and column X, read afresh from the
// boxes, stand in the given relations to the galaxy's row and column.
void VantorixGame::showFaceWhere(Image& face, std::partial_ordering row, std::partial_ordering column)
{
    const bool rowHolds = (Val(yy.Text()) <=> Real(state_.GalaxyY)) == row;
    const bool columnHolds = (Val(xx.Text()) <=> Real(state_.GalaxyX)) == column;
    if (rowHolds && columnHolds)
        face.setVisible(true);
}

// At the start of a game the guess is cell (1, 1): the galaxy can only lie
// there, to its right, below it, or below and to its right.
void VantorixGame::showStartCompass()
{
    hideCompass();
    showFaceWhere(GOOD, same, same);
    showFaceWhere(RIGHT, same, less);
    showFaceWhere(DOWNRIGHT, less, less);
    showFaceWhere(DOWN, less, same);
}

void VantorixGame::updateCompass()
{
    hideCompass();
    // clang-format off
    //             face       row Y    column X
    showFaceWhere(GOOD,      same,    same);
    showFaceWhere(UP,        greater, same);
    showFaceWhere(UPLEFT,    greater, greater);
    showFaceWhere(UPRIGHT,   greater, less);
    showFaceWhere(LEFTY,     same,    greater);
    showFaceWhere(RIGHT,     same,    less);
    showFaceWhere(DOWNLEFT,  less,    greater);
    showFaceWhere(DOWNRIGHT, less,    less);
    showFaceWhere(DOWN,      less,    same);
    // clang-format on
}

bool VantorixGame::guessIsGalaxy()
{
    const Real Y = Val(yy.Text());
    const Real X = Val(xx.Text());
    return Y == Real(state_.GalaxyY) && X == Real(state_.GalaxyX);
}

} // namespace vx
