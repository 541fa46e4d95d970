// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shape of the spiral galaxy the player hunts, in its own plane: the
// galaxy view and the desktop icon draw the same one.
#pragma once

#include <QPointF>

#include <cmath>
#include <numbers>

namespace galaxy {

inline constexpr double tilt = -33;        // degrees; the disc lies from lower left to upper right
inline constexpr double flattening = 0.45; // how much the tilt squeezes the disc

// A point on one of the two arms; along runs from the core (0) to the tip (1).
inline QPointF armPoint(int arm, double along)
{
    constexpr double turn = 5.0;
    const double angle = arm * std::numbers::pi + (along - 1) * turn + 0.5;
    const double radius = 2.2 * std::exp(0.45 * along * turn);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace galaxy
