// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon is described once, as filled shapes on a 256 x 256
// board, and rendered twice: onto pixels by QPainter and into SVG text. Both
// renderers take the same few kinds of shape and fill, so the PNG icons and
// the scalable icon show the same drawing.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <vector>

inline constexpr double desktopIconBoard = 256;
// The square the icon's tile fills, the rest of the board left clear. The
// desktops' app-icon grid asks for about 206 of 256; 208 puts the tile's
// edges on whole pixels at 64, 128, 256 and 512.
inline constexpr QRectF desktopIconSquare(24, 24, 208, 208);

struct GradientStop {
    double at;
    QColor colour; // its alpha is the stop's opacity
};

// A fill: one colour, a gradient from top to bottom, or a round gradient.
// Gradient places are in the shape's own coordinates (before its transform).
struct Fill {
    enum class Kind { Solid, Vertical, Radial };
    Kind kind = Kind::Solid;
    std::vector<GradientStop> stops; // a solid fill uses the first colour
    double top = 0, bottom = 0;      // vertical
    QPointF centre;                  // radial
    double radius = 0;               // radial

    static Fill solid(QColor colour) { return {Kind::Solid, {{0, colour}}, 0, 0, {}, 0}; }
    static Fill vertical(double top, double bottom, std::vector<GradientStop> stops)
    {
        return {Kind::Vertical, std::move(stops), top, bottom, {}, 0};
    }
    static Fill radial(QPointF centre, double radius, std::vector<GradientStop> stops)
    {
        return {Kind::Radial, std::move(stops), 0, 0, centre, radius};
    }
};

// Receives the shapes, back to front. A path's fill rule is kept.
class Sketch {
public:
    virtual ~Sketch() = default;
    virtual void fill(const QPainterPath& shape, const Fill& fill, const QTransform& place = {}) = 0;
};

// The icon, drawn on a desktopIconBoard-square board.
void sketchDesktopIcon(Sketch& sketch);
