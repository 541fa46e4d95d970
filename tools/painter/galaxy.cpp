// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// View 0: the spiral galaxy the player is looking for.
#include "canvas.h"
#include "galaxy_shape.h"
#include "scatter.h"
#include "scenes.h"

#include <QPainter>
#include <QTransform>

namespace {

// Maps the galaxy's own plane onto the field.
QTransform discToField()
{
    // Points are scaled first, then rotated, then moved: (10, 0) stays (10, 0), rotates by -33
    // degrees to about (8.39, -5.45), and lands at (32.39, 18.55) in the field.
    QTransform transform;
    transform.translate(24, 24);
    transform.rotate(galaxy::tilt);
    transform.scale(1.0, galaxy::flattening);
    return transform;
}

void paintHaze(QPainter& painter)
{
    painter.save();
    // Passing true composes the disc mapping onto the painter's existing scale instead of
    // replacing it.
    painter.setTransform(discToField(), true);
    drawGlow(painter, {0, 0}, 24, QColor(140, 60, 170, 110));
    painter.restore();
}

void paintArms(QPainter& painter, Dice& dice)
{
    const QTransform toField = discToField();
    painter.save();
    // Plus mode adds overlapping glows, so the arms brighten where their points crowd.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 1000; ++i) {
        // along stays within 0.14 to 1, so no arm glow starts inside the core; spread then grows
        // from about 0.7 to 1.9.
        const double along = 0.14 + 0.86 * dice.unit();
        const double spread = 0.5 + 1.4 * along;
        const QPointF inPlane =
            galaxy::armPoint(i % 2, along) + QPointF(spread * dice.gaussian(), spread * dice.gaussian());
        const double warmth = dice.unit();
        const QColor colour(static_cast<int>(195 + 50 * warmth), static_cast<int>(80 + 35 * dice.unit()),
                            static_cast<int>(240 - 40 * warmth), static_cast<int>(30 - 10 * along));
        drawGlow(painter, toField.map(inPlane), 1.3 + 0.7 * dice.unit(), colour);
    }
    painter.restore();
}

void paintSpeckles(QPainter& painter, Dice& dice)
{
    const QTransform toField = discToField();
    for (int i = 0; i < 44; ++i) {
        const double along = 0.2 + 0.8 * dice.unit();
        const QPointF inPlane = galaxy::armPoint(i % 2, along) + QPointF(0.7 * dice.gaussian(), 0.7 * dice.gaussian());
        QColor white(255, 255, 255);
        white.setAlphaF(static_cast<float>(dice.between(0.55, 1.0)));
        drawStar(painter, {toField.map(inPlane), dice.unit() < 0.8 ? 1.0 : 2.0, white});
    }
}

void paintCore(QPainter& painter)
{
    painter.save();
    painter.setTransform(discToField(), true);
    drawGlow(painter, {0, 0}, 8, QColor(170, 185, 255, 170));
    drawGlow(painter, {0, 0}, 5.5, QColor(220, 232, 255, 255));
    painter.restore();
    // Drawn after restore, so this glow is round in field coordinates instead of squeezed by the
    // tilt.
    drawGlow(painter, QPointF(24, 24), 2.4, QColor(255, 255, 255, 255));
}

} // namespace

void paintGalaxyScene(QPainter& painter)
{
    // Fixed seed, and every stage draws from the same dice, so changing the order or a count
    // changes all later stages.
    Dice dice(20001);
    drawStars(painter, smallStars(dice, scatter(dice, 5, uniformIn({1, 1, 46, 46}), 14)));
    paintHaze(painter);
    paintArms(painter, dice);
    paintSpeckles(painter, dice);
    paintCore(painter);
}
