// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Views with odd things in them: the meteors (3), the brown patches (5), the
// yellow teardrop (7) and the grey-violet sphere with its dish (9).
#include "canvas.h"
#include "scatter.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

void paintDimStars(QPainter& painter, Dice& dice, int count, QRectF area)
{
    std::vector<Star> stars = smallStars(dice, scatter(dice, count, uniformIn(area), 8));
    for (Star& star : stars) {
        star.size = 1;
        star.tint.setAlphaF(star.tint.alphaF() * 0.55f);
    }
    drawStars(painter, stars);
}

// A streak from its faint tail to its head, tail up-left of the head.
void paintStreak(QPainter& painter, QPointF head, double length, double width, int brightness)
{
    const QPointF direction(0.72, 0.69);
    const QPointF tail = head - length * direction;
    QLinearGradient fade(tail, head);
    fade.setColorAt(0.0, QColor(255, 255, 255, 0));
    fade.setColorAt(1.0, QColor(255, 255, 255, brightness));
    const QPointF across(-direction.y() * width / 2, direction.x() * width / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawPolygon(QPolygonF{tail, head + across, head - across});
}

// A closed blob whose radius wanders around the centre.
QPainterPath blob(Dice& dice, QPointF centre, double radius)
{
    const double phase2 = dice.between(0, 6.3);
    const double phase3 = dice.between(0, 6.3);
    const double phase5 = dice.between(0, 6.3);
    QPainterPath path;
    for (int step = 0; step < 48; ++step) {
        const double angle = step * 2 * std::numbers::pi / 48;
        const double wobble = 1 + 0.16 * std::sin(2 * angle + phase2) + 0.11 * std::sin(3 * angle + phase3)
            + 0.05 * std::sin(5 * angle + phase5);
        const QPointF point = centre + radius * wobble * QPointF(std::cos(angle), std::sin(angle));
        step == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}
} // namespace

void paintMeteorScene(QPainter& painter)
{
    Dice dice(20003);
    paintDimStars(painter, dice, 6, {1, 1, 46, 46});
    paintStreak(painter, {24, 10}, 11, 1.0, 170);
    paintStreak(painter, {46, 24}, 9, 1.0, 140);
    paintStreak(painter, {14, 41}, 8, 1.0, 130);
    paintStreak(painter, {36, 17}, 6, 0.9, 120);
    paintStreak(painter, {20, 31}, 7, 0.9, 110);

    const QPointF head(38, 37);
    paintStreak(painter, head, 40, 2.6, 235);
    drawGlow(painter, head, 4.5, QColor(215, 228, 255, 210));
    drawGlow(painter, head, 1.8, QColor(255, 255, 255, 255));
}

void paintBrownPatchesScene(QPainter& painter)
{
    Dice dice(20005);
    struct Patch {
        QPointF centre;
        double radius;
    };
    const Patch patches[] = {
        {{13, 12}, 7.5}, {{35, 9}, 4}, {{37, 31}, 8.5}, {{14, 35}, 5.5}, {{26, 21}, 2.8}, {{25, 42}, 3.5},
    };
    const QColor brown(0x66, 0x33, 0x00);
    const QColor lit(0x94, 0x5c, 0x22);
    const QColor shade(0x3e, 0x1c, 0x02);
    for (const Patch& patch : patches) {
        const QPainterPath body = blob(dice, patch.centre, patch.radius);
        // Lit from the upper left like every body in the sky: a light face
        // toward the light, the plain brown across the middle and a shaded
        // side away from it.
        const QPointF toLight(-0.7, -0.7);
        QLinearGradient light(patch.centre + toLight * patch.radius, patch.centre - toLight * patch.radius);
        light.setColorAt(0.0, lit);
        light.setColorAt(0.38, brown);
        light.setColorAt(0.62, brown);
        light.setColorAt(1.0, shade);
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawPath(body);

        // Pits: a dark hollow whose rim catches the light on its far side.
        painter.save();
        painter.setClipPath(body, Qt::IntersectClip);
        const int pits = patch.radius > 5 ? 3 : patch.radius > 3 ? 1 : 0;
        for (int pit = 0; pit < pits; ++pit) {
            const double angle = dice.between(0, 2 * std::numbers::pi);
            const QPointF at =
                patch.centre + dice.between(0.2, 0.55) * patch.radius * QPointF(std::cos(angle), std::sin(angle));
            const double size = dice.between(0.9, 1.6);
            painter.setBrush(QColor(0xa8, 0x70, 0x34, 170));
            painter.drawEllipse(at + QPointF(0.45, 0.45), size, size);
            painter.setBrush(QColor(0x2c, 0x12, 0x00, 210));
            painter.drawEllipse(at, size, size);
        }
        painter.restore();
    }
}

void paintTeardropScene(QPainter& painter)
{
    Dice dice(20007);
    paintDimStars(painter, dice, 5, {1, 1, 46, 46});

    // The tail runs from the body to the left and winds inward, like the
    // curl of a fern, to the black dot at its end.
    const QPointF head(34.5, 24);
    const QPointF end(14.5, 21);
    const QPointF path[] = {head, {26, 29.5}, {17, 31.5}, {9.5, 27}, {8.5, 19.5}, {13, 15}, {17.5, 16.5}, end};
    constexpr int pieces = std::size(path) - 1;
    const auto along = [&](double t) {
        // A smooth curve through the points (Catmull-Rom).
        const double scaled = std::clamp(t, 0.0, 1.0) * pieces;
        const int piece = std::min(static_cast<int>(scaled), pieces - 1);
        const double u = scaled - piece;
        const QPointF p0 = path[std::max(piece - 1, 0)];
        const QPointF p1 = path[piece];
        const QPointF p2 = path[piece + 1];
        const QPointF p3 = path[std::min(piece + 2, pieces)];
        return 0.5
            * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u
               + (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
    };

    drawGlow(painter, head, 11, QColor(0xff, 0xd8, 0x50, 70));
    constexpr int steps = 240;
    painter.setPen(Qt::NoPen);
    for (int step = steps; step >= 0; --step) {
        const double t = static_cast<double>(step) / steps;
        // Full width at the body, narrowing quickly and then slowly, so it
        // reads as a drop with a thread of a tail.
        const double radius = 0.6 + 5.6 * std::pow(1 - t, 3.2);
        const QColor warm(static_cast<int>(255 - 40 * t), static_cast<int>(214 - 84 * t),
                          static_cast<int>(64 - 34 * t));
        painter.setBrush(warm);
        painter.drawEllipse(along(t), radius, radius);
    }
    // A light edge along the outer side of the first part of the tail.
    for (int step = 30; step <= 120; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double radius = 0.6 + 5.6 * std::pow(1 - t, 3.2);
        painter.setBrush(QColor(255, 240, 170, 60));
        painter.drawEllipse(along(t) + QPointF(0, 0.5 * radius), 0.45 * radius, 0.45 * radius);
    }

    // The body, lit from the upper left, with a bright spot of light.
    QRadialGradient shine(head, 6.3, head - QPointF(2.2, 2.4));
    shine.setColorAt(0.0, QColor(0xff, 0xfc, 0xd8));
    shine.setColorAt(0.3, QColor(0xff, 0xe4, 0x5a));
    shine.setColorAt(0.8, QColor(0xf0, 0xb8, 0x2a));
    shine.setColorAt(1.0, QColor(0xc8, 0x86, 0x1c));
    painter.setBrush(shine);
    painter.drawEllipse(head, 6.2, 6.2);

    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(end, 1.4, 1.4);
}

void paintStationScene(QPainter& painter)
{
    Dice dice(20009);
    for (const QPointF& place : scatter(dice, 7, uniformIn({2, 2, 44, 44}), 8)) {
        if (QLineF(place, QPointF(16, 17)).length() > 15) {
            drawStar(painter, {place, dice.unit() < 0.7 ? 1.0 : 2.0, starTint(dice, 0.8)});
        }
    }

    const QPointF centre(16, 17);
    const double radius = 12.5;
    QRadialGradient body(centre, radius, centre - QPointF(4.5, 5));
    body.setColorAt(0.0, QColor(0xf0, 0xea, 0xf8));
    body.setColorAt(0.55, QColor(0xbc, 0xb2, 0xd0));
    body.setColorAt(0.9, QColor(0x84, 0x7a, 0x9c));
    body.setColorAt(1.0, QColor(0x5c, 0x52, 0x70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    painter.save();
    QPainterPath sphere;
    sphere.addEllipse(centre, radius, radius);
    painter.setClipPath(sphere, Qt::IntersectClip);
    const QRectF equator(centre.x() - radius, centre.y() - 3, 2 * radius, 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x48, 0x3e, 0x5e), 1.1));
    painter.drawArc(equator, 180 * 16, 180 * 16);
    painter.setPen(QPen(QColor(0xe4, 0xdc, 0xf0, 150), 0.8));
    painter.drawArc(equator.translated(0, 1.2), 180 * 16, 180 * 16);
    painter.setPen(Qt::NoPen);
    for (int speck = 0; speck < 6; ++speck) {
        const double angle = dice.between(0, 2 * std::numbers::pi);
        const double distance = dice.between(3, radius - 2);
        const QPointF at = centre + distance * QPointF(std::cos(angle), std::sin(angle));
        if (QLineF(at, QPointF(21.5, 11)).length() > 5) {
            painter.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), QColor(0x3c, 0x34, 0x50, 210));
        }
    }
    painter.restore();

    const QPointF dish(21.5, 11);
    QRadialGradient hollow(dish, 3.8, dish + QPointF(1.5, 1.5));
    hollow.setColorAt(0.0, QColor(0xc8, 0xbe, 0xda));
    hollow.setColorAt(1.0, QColor(0x6c, 0x62, 0x86));
    painter.setBrush(hollow);
    painter.setPen(QPen(QColor(0x48, 0x3e, 0x5e), 0.8));
    painter.drawEllipse(dish, 3.6, 3.6);

    const QPointF target(30, -3);
    painter.setPen(QPen(QColor(60, 255, 90, 70), 2.6));
    painter.drawLine(dish, target);
    painter.setPen(QPen(QColor(90, 255, 110), 1.0));
    painter.drawLine(dish, target);
    drawGlow(painter, dish, 2.2, QColor(160, 255, 170, 255));
}
