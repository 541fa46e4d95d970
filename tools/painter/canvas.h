// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared drawing helpers for the picture painter: colours, blank canvases,
// a seeded dice and the little stars that most scenes use.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

class QPainter;

namespace colour {
constexpr QRgb black = 0xff000000;
constexpr QRgb navy = 0xff000066;
constexpr QRgb grey = 0xff999999;
constexpr QRgb edgeGrey = 0xff4c4c4c;
constexpr QRgb darkGrey = 0xff2a2a2a;
constexpr QRgb green = 0xff00ff00;
constexpr QRgb cyan = 0xff00ffff;
constexpr QRgb white = 0xffffffff;
} // namespace colour

// Pictures are drawn in picture pixels; at a scale of 2 each picture pixel
// is 2 x 2 pixels of the image, for screens with twice the pixel density.
// A painter over such a canvas starts with painter.scale(scale, scale).

// An opaque canvas of width x height picture pixels filled with one colour.
QImage opaqueCanvas(int width, int height, QRgb fill, int scale = 1);

// A canvas that starts fully transparent.
QImage clearCanvas(int width, int height, int scale = 1);

// A pseudo-random source whose numbers depend only on its seed: the engine is
// std::mt19937 and the mapping to ranges is our own, so every standard library
// gives the same pictures.
class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : engine_(seed)
    {
    }

    double unit() { return engine_() / 4294967296.0; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
    double gaussian();

private:
    std::mt19937 engine_;
};

// A painter over the image, with antialiasing on or off.
void beginSmooth(QPainter& painter);
void beginCrisp(QPainter& painter);

// A star sits on the picture pixel under its place. Up to size 4 it is a
// sharp point a few pixels across, drawn straight onto the image's pixels at
// any scale; larger ones are soft discs.
struct Star {
    QPointF at;
    double size = 1;
    QColor tint; // its alpha gives the brightness
};

void drawStar(QPainter& painter, const Star& star);
void drawStars(QPainter& painter, const std::vector<Star>& stars);

// A soft round glow that fades from the colour at its centre to nothing.
void drawGlow(QPainter& painter, QPointF centre, double radius, QColor colour);

// The tints of ordinary stars: white to pale blue-violet.
QColor starTint(Dice& dice, double brightness);
