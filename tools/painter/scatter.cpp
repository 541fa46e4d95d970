// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scatter.h"

#include <cmath>
#include <numbers>

Placement uniformIn(QRectF area)
{
    // Both coordinates are drawn independently, so every point of the rectangle is equally likely.
    return [area](Dice& dice) {
        return QPointF(dice.between(area.left(), area.right()), dice.between(area.top(), area.bottom()));
    };
}

Placement clusteredAt(QPointF centre, double spread, QRectF area)
{
    return [centre, spread, area](Dice& dice) {
        // A place outside the area is thrown away and drawn again, so the normal spread is cut off
        // at the area's edges rather than piled onto them.
        for (;;) {
            const QPointF place(centre.x() + spread * dice.gaussian(), centre.y() + spread * dice.gaussian());
            if (area.contains(place)) {
                return place;
            }
        }
    };
}

Placement crowdedTopLeft(QRectF area)
{
    return [area](Dice& dice) {
        const double reach = std::hypot(area.width(), area.height());
        for (;;) {
            // The power 1.7 pulls distances toward the corner, so a unit draw of 0.5 lands at
            // about 0.31 of the diagonal. Angles up to a quarter turn point right and down, and
            // places past the far edges are drawn again.
            const double distance = reach * std::pow(dice.unit(), 1.7);
            const double angle = dice.between(0, std::numbers::pi / 2);
            const QPointF place = area.topLeft() + distance * QPointF(std::cos(angle), std::sin(angle));
            if (area.contains(place)) {
                return place;
            }
        }
    };
}

std::vector<QPointF> scatter(Dice& dice, int count, const Placement& placement, double minGap)
{
    std::vector<QPointF> places;
    int attempts = 0;
    // The cap ends the loop when minGap is too large for count places to fit. For 12 places it
    // gives up after 4800 proposals, and fewer places come back.
    while (static_cast<int>(places.size()) < count && attempts < count * 400) {
        ++attempts;
        const QPointF candidate = placement(dice);
        bool roomy = true;
        for (const QPointF& other : places) {
            const QPointF d = candidate - other;
            if (d.x() * d.x() + d.y() * d.y() < minGap * minGap) {
                roomy = false;
                break;
            }
        }
        if (roomy) {
            places.push_back(candidate);
        }
    }
    return places;
}

// This is the side of the square each place would have to itself, times 0.75. A 47 x 47 area with
// 60 places gives 0.75 * sqrt(2209 / 60), about 4.55.
double evenGap(QRectF area, int count) { return 0.75 * std::sqrt(area.width() * area.height() / count); }

std::vector<Star> smallStars(Dice& dice, const std::vector<QPointF>& places)
{
    std::vector<Star> stars;
    stars.reserve(places.size());
    for (const QPointF& place : places) {
        const double roll = dice.unit();
        // Sizes 1, 2, 3 and 4 come with chances of 55, 31, 11 and 3 in a hundred.
        const double size = roll < 0.55 ? 1 : roll < 0.86 ? 2 : roll < 0.97 ? 3 : 4;
        stars.push_back({place, size, starTint(dice, dice.between(0.55, 1.0))});
    }
    return stars;
}
