// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Views with round bodies: the sun (2), the ringed planet (4), the star with
// its edge-on disc and orbit (8) and the two red discs (10).
#include "canvas.h"
#include "scatter.h"
#include "scenes.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

void paintFaintStars(QPainter& painter, Dice& dice, int count, QRectF area)
{
    std::vector<Star> stars = smallStars(dice, scatter(dice, count, uniformIn(area), 7));
    for (Star& star : stars) {
        star.size = std::min(star.size, 2.0);
        star.tint.setAlphaF(star.tint.alphaF() * 0.6f);
    }
    drawStars(painter, stars);
}

// The pen is cleared here because the ring pens set earlier would otherwise outline the ball.
void paintBall(QPainter& painter, QPointF centre, double radius, const QRadialGradient& shading)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawEllipse(centre, radius, radius);
}

// The planet's ring, tilted; only the half behind or in front of the planet.
void paintRingHalf(QPainter& painter, QPointF centre, bool front)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(-22);
    // After the -22 degree turn, y at or above 0 is the near half of the ring and y below 0 the
    // far half; each 60 by 30 rectangle covers the whole ellipse width (19.5 plus half the 2.4
    // pen), and IntersectClip keeps any clip already in force.
    painter.setClipRect(front ? QRectF(-30, 0, 60, 30) : QRectF(-30, -30, 60, 30), Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x6b, 0x4a, 0x2c), 2.4));
    // A wide brown band with a thinner, darker band just inside it.
    painter.drawEllipse(QPointF(0, 0), 19.5, 5.8);
    painter.setPen(QPen(QColor(0x3a, 0x24, 0x12), 1.2));
    painter.drawEllipse(QPointF(0, 0), 16.8, 4.9);
    painter.restore();
}

} // namespace

void paintSunScene(QPainter& painter)
{
    // A fixed seed, so the same stars come out on every run.
    Dice dice(20002);
    // The stars fit in a thin strip at the left, clear of the sun, whose body reaches from x 15.5
    // to 46.5.
    paintFaintStars(painter, dice, 5, {1, 2, 9, 44});
    const QPointF centre(31, 23);
    drawGlow(painter, centre, 23, QColor(255, 240, 170, 80));
    // Moving the gradient's focal point up and left puts the brightest spot off centre, as if lit
    // from there.
    QRadialGradient body(centre, 15.5, centre - QPointF(1.5, 1.5));
    body.setColorAt(0.0, QColor(0xff, 0xff, 0xf4));
    body.setColorAt(0.35, QColor(0xff, 0xfb, 0xc8));
    body.setColorAt(0.8, QColor(0xfa, 0xe8, 0x8c));
    body.setColorAt(1.0, QColor(0xee, 0xcf, 0x6a));
    paintBall(painter, centre, 15.5, body);
}

void paintRingedPlanetScene(QPainter& painter)
{
    Dice dice(20004);
    paintFaintStars(painter, dice, 6, {1, 1, 46, 46});
    const QPointF centre(24, 25);
    const double radius = 10;
    // The order is needed: far ring half, ball, bands, near ring half, so the planet hides the far
    // half and the near half crosses in front of it.
    paintRingHalf(painter, centre, false);

    QRadialGradient body(centre, radius, centre - QPointF(4, 4));
    body.setColorAt(0.0, QColor(0xff, 0xea, 0xa0));
    body.setColorAt(0.5, QColor(0xf6, 0xb4, 0x42));
    body.setColorAt(0.85, QColor(0xd6, 0x86, 0x22));
    body.setColorAt(1.0, QColor(0x96, 0x56, 0x12));
    paintBall(painter, centre, radius, body);

    painter.save();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // Clipped to the disc and turned by the ring's -22 degrees, so the bands stay on the planet
    // and run parallel to the ring; at 24 wide they span the 20-pixel disc.
    painter.setClipPath(disc, Qt::IntersectClip);
    painter.translate(centre);
    painter.rotate(-22);
    for (const double band : {-5.5, -1.5, 3.5}) {
        painter.fillRect(QRectF(-12, band, 24, 1.6), QColor(150, 80, 20, 70));
    }
    painter.restore();

    paintRingHalf(painter, centre, true);
}

void paintEdgeOnDiscScene(QPainter& painter)
{
    Dice dice(20008);
    paintFaintStars(painter, dice, 6, {1, 1, 46, 46});
    const QPointF centre(24, 24);
    drawGlow(painter, centre, 14, QColor(165, 195, 255, 190));

    painter.save();
    painter.translate(centre);
    painter.rotate(22);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x55, 0x80, 0xff, 230), 1.0));
    // Qt's arc angles are in sixteenths of a degree: starting at 35 and running 290 degrees leaves
    // a 70-degree gap centred on the right end of the tilted orbit.
    painter.drawArc(QRectF(-19, -7.5, 38, 15), 35 * 16, 290 * 16);
    painter.restore();

    painter.save();
    painter.translate(centre);
    painter.rotate(-12);
    // The line is fully opaque from 0.3 to 0.7 along its length and fades to nothing at both ends.
    QLinearGradient gold(-23, 0, 23, 0);
    gold.setColorAt(0.0, QColor(0xe8, 0xb8, 0x30, 0));
    gold.setColorAt(0.3, QColor(0xe8, 0xb8, 0x30, 220));
    gold.setColorAt(0.7, QColor(0xe8, 0xb8, 0x30, 220));
    gold.setColorAt(1.0, QColor(0xe8, 0xb8, 0x30, 0));
    painter.setPen(QPen(QBrush(gold), 1.0));
    painter.drawLine(QPointF(-23, 0), QPointF(23, 0));
    painter.restore();

    // The two bright glows are drawn last so the star's core lies over the orbit and the line.
    drawGlow(painter, centre, 6, QColor(235, 242, 255, 255));
    drawGlow(painter, centre, 3, QColor(255, 255, 255, 255));
}

void paintRedDiscsScene(QPainter& painter)
{
    Dice dice(20010);
    // The shading is darkest at the centre and brightest at the rim.
    const auto darkRed = [](QPointF centre, double radius) {
        QRadialGradient shading(centre, radius);
        shading.setColorAt(0.0, QColor(0x4a, 0x06, 0x06));
        shading.setColorAt(0.7, QColor(0x70, 0x10, 0x10));
        shading.setColorAt(0.88, QColor(0xa6, 0x2a, 0x2a));
        shading.setColorAt(1.0, QColor(0xda, 0x52, 0x52));
        return shading;
    };
    const QPointF large(32, 15);
    const QPointF small(12, 35);
    paintBall(painter, large, 10.5, darkRed(large, 10.5));
    paintBall(painter, small, 5, darkRed(small, 5));

    // Points closer than 13 to the large disc's centre (radius 10.5) or 7 to the small one's
    // (radius 5) are skipped, so stars never touch a disc. The size coin is tossed only for kept
    // points, and both loops share the dice, so changing either filter moves the stars of the
    // second loop as well.
    for (const QPointF& place : scatter(dice, 5, uniformIn({2, 2, 44, 44}), 9)) {
        if (QLineF(place, large).length() > 13 && QLineF(place, small).length() > 7) {
            drawStar(painter, {place, dice.unit() < 0.5 ? 1.0 : 2.0, QColor(255, 255, 255)});
        }
    }
    for (const QPointF& place : scatter(dice, 8, uniformIn({1, 1, 46, 46}), 8)) {
        if (QLineF(place, large).length() > 12 && QLineF(place, small).length() > 6) {
            drawStar(painter, {place, 1, QColor(255, 200, 220, 170)});
        }
    }
}
