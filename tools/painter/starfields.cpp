// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Views that hold only stars: 6 and 11 to 19.
#include "canvas.h"
#include "scatter.h"
#include "scenes.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>

namespace {

// Its edges run through the centres of the outer pixels, 0.5 to 47.5, so no place falls off the
// field.
const QRectF wholeField(0.5, 0.5, fieldSize - 1, fieldSize - 1);

std::vector<Star> brightStars(Dice& dice, const std::vector<QPointF>& places, double smallest, double largest)
{
    std::vector<Star> stars;
    for (const QPointF& place : places) {
        // Sizes are drawn evenly between the two bounds. The tint's second argument is fixed at
        // 1.0, where small stars draw it between 0.55 and 1.
        stars.push_back({place, dice.between(smallest, largest), starTint(dice, 1.0)});
    }
    return stars;
}

void paintSmallStars(QPainter& painter, Dice& dice, int count, const Placement& placement, double gap)
{
    // The places use the dice before the sizes and tints do, so a change of count or gap alters
    // the look of every star that follows.
    drawStars(painter, smallStars(dice, scatter(dice, count, placement, gap)));
}

} // namespace

void paintLooseClusterScene(QPainter& painter)
{
    Dice dice(20006);
    paintSmallStars(painter, dice, 30, clusteredAt({24, 24}, 7.5, wholeField), 2.6);
}

void paintDenseScatterScene(QPainter& painter)
{
    Dice dice(20011);
    paintSmallStars(painter, dice, 55, uniformIn(wholeField), 2.6);
}

void paintCornerCrowdScene(QPainter& painter)
{
    Dice dice(20012);
    paintSmallStars(painter, dice, 40, crowdedTopLeft(wholeField), 2.0);
}

void paintOneBrightStarScene(QPainter& painter)
{
    Dice dice(20013);
    const QPointF bright(38.5, 9.5);
    std::vector<QPointF> places = scatter(dice, 35, uniformIn(wholeField), 3.2);
    // Places within 5 of the bright star are dropped after scattering, so none sits under it and
    // fewer than 35 small stars may be drawn.
    std::erase_if(places, [&](QPointF place) { return QLineF(place, bright).length() < 5; });
    drawStars(painter, smallStars(dice, places));
    drawStar(painter, {bright, 6, QColor(240, 244, 255)});
}

void paintCentralClusterScene(QPainter& painter)
{
    Dice dice(20014);
    const std::vector<QPointF> bright{{14.5, 17.5}, {34.5, 20.5}, {23.5, 35.5}};
    // Takes the places by value and drops those within 6 of any bright star. It then keeps at most
    // count of them: 10 of the 14 wide places and 17 of the 24 clustered ones.
    const auto clearOfBright = [&](std::vector<QPointF> places, std::size_t count) {
        std::erase_if(places, [&](QPointF place) {
            return std::any_of(bright.begin(), bright.end(),
                               [&](QPointF other) { return QLineF(place, other).length() < 6; });
        });
        places.resize(std::min(places.size(), count));
        return places;
    };
    drawStars(painter, smallStars(dice, clearOfBright(scatter(dice, 14, uniformIn(wholeField), 9), 10)));
    drawStars(painter,
              smallStars(dice, clearOfBright(scatter(dice, 24, clusteredAt({24, 24}, 4.6, wholeField), 3.2), 17)));
    // The bright stars are drawn last, so they lie over the small ones.
    drawStars(painter, brightStars(dice, bright, 4.5, 5.5));
}

void paintSparseScene(QPainter& painter)
{
    Dice dice(20015);
    paintSmallStars(painter, dice, 12, uniformIn(wholeField), 8);
}

void paintVerySparseScene(QPainter& painter)
{
    Dice dice(20016);
    paintSmallStars(painter, dice, 7, uniformIn(wholeField), 12);
}

void paintBrightStarsScene(QPainter& painter)
{
    Dice dice(20017);
    // The large stars keep to 4..44, so sizes up to 6.2 stay inside the field, and they stand at
    // least 11 apart.
    const std::vector<QPointF> large = scatter(dice, 7, uniformIn({4, 4, 40, 40}), 11);
    std::vector<QPointF> small = scatter(dice, 40, uniformIn(wholeField), 3.5);
    std::erase_if(small, [&](QPointF place) {
        for (const QPointF& other : large) {
            if (QLineF(place, other).length() < 5) {
                return true;
            }
        }
        return false;
    });
    // Once the places within 5 of a large star are removed, at most 20 small stars are kept.
    small.resize(std::min<std::size_t>(small.size(), 20));
    drawStars(painter, smallStars(dice, small));
    drawStars(painter, brightStars(dice, large, 4.5, 6.2));
}

void paintEvenScatterScene(QPainter& painter)
{
    Dice dice(20018);
    // The area reaches one pixel past the field on every side, onto the edge line that paintView
    // lets this view draw over. Its gap is 0.75 * sqrt(2500 / 55), about 5.06.
    const QRectF withEdge(-1, -1, fieldSize + 2, fieldSize + 2);
    std::vector<Star> stars = smallStars(dice, scatter(dice, 55, uniformIn(withEdge), evenGap(withEdge, 55)));
    // Stars on or by the edge line stay single points, so that only a few
    // of its pixels are lit.
    for (Star& star : stars) {
        // The test uses the inner 1..47 square, so stars near the field's rim also shrink to
        // single points.
        if (!QRectF(1, 1, fieldSize - 2, fieldSize - 2).contains(star.at)) {
            star.size = 1;
        }
    }
    drawStars(painter, stars);
}

void paintFullScatterScene(QPainter& painter)
{
    Dice dice(20019);
    paintSmallStars(painter, dice, 60, uniformIn(wholeField), evenGap(wholeField, 60));
}
