// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The comet of the win shower: a four-pointed sparkle on nothing.
//
// The picture is see-through wherever it is not lit, and nothing may be
// half see-through, so the sparkle cannot fade into the sky. Instead its
// rays taper to one pixel and dim toward their tips, and the core's rim
// darkens toward the night blue, so that on the sky it reads as a soft light.
#include "canvas.h"
#include "pictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int width = 25;
constexpr int height = 26;
constexpr QPointF centre(12.5, 12.5);
constexpr double coreRadius = 6.5;
constexpr int broadReach = 9; // rays are three pixels wide up to this far from the middle pixel

QColor mix(QColor from, QColor to, double amount)
{
    const double a = std::clamp(amount, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * a),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * a),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * a));
}

// Which picture pixels the comet covers: the same at every scale.
bool inCore(int x, int y) { return std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= coreRadius; }

bool inRay(int x, int y)
{
    const int dx = std::abs(x - 12);
    const int dy = std::abs(y - 12);
    return (dx == 0 || (dx == 1 && dy <= broadReach)) || (dy == 0 || (dy == 1 && dx <= broadReach));
}

// The colour at a point of the picture, in picture pixels.
QColor coreColour(double distance)
{
    const double t = distance / coreRadius;
    const QColor heart(0xf6, 0xff, 0xff);
    const QColor paleCyan(0xb4, 0xfa, 0xf0);
    const QColor lightGreen(0x7c, 0xee, 0x96);
    const QColor deepGreen(0x2c, 0x9a, 0x62);
    const QColor rim(0x18, 0x56, 0x5a);
    if (t < 0.22) {
        return mix(heart, paleCyan, t / 0.22);
    }
    if (t < 0.5) {
        return mix(paleCyan, lightGreen, (t - 0.22) / 0.28);
    }
    if (t < 0.84) {
        return mix(lightGreen, deepGreen, (t - 0.5) / 0.34);
    }
    return mix(deepGreen, rim, (t - 0.84) / 0.16);
}

QColor rayColour(QPointF at)
{
    const double dx = std::abs(at.x() - centre.x());
    const double dy = std::abs(at.y() - centre.y());
    const double along = std::max(dx, dy);
    const double across = std::min(dx, dy);
    // White-hot by the core, pale yellow at the tips; the outer pixels of a
    // broad ray are a warmer, dimmer yellow.
    const double toTip = (along - coreRadius) / (13.0 - coreRadius);
    const QColor middle = mix(QColor(0xff, 0xff, 0xf4), QColor(0xf6, 0xee, 0xb2), toTip);
    const QColor side = mix(QColor(0xd8, 0xd4, 0xa4), QColor(0x8c, 0x88, 0x74), toTip / 0.4);
    return across < 0.5 ? middle : side;
}

// How strongly the rays shine on through the core: they start as a glint
// in the glow and run on unbroken to the tips.
double rayThroughCore(QPointF at)
{
    const double dx = std::abs(at.x() - centre.x());
    const double dy = std::abs(at.y() - centre.y());
    const double across = std::min(dx, dy);
    const double along = std::max(dx, dy);
    return std::clamp(1.0 - across / 1.3, 0.0, 1.0) * std::clamp((along - 1.5) / 3.0, 0.0, 1.0) * 0.9;
}

} // namespace

QImage paintComet(int scale)
{
    QImage image = clearCanvas(width, height, scale);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int px = x / scale;
            const int py = y / scale;
            const QPointF at((x + 0.5) / scale, (y + 0.5) / scale);
            if (inCore(px, py)) {
                // The core fills whole picture pixels; only its shading gets finer.
                const double distance = std::hypot(at.x() - centre.x(), at.y() - centre.y());
                image.setPixelColor(x, y,
                                    mix(coreColour(std::min(distance, coreRadius)), rayColour(at), rayThroughCore(at)));
            } else if (inRay(px, py)) {
                image.setPixelColor(x, y, rayColour(at));
            }
        }
    }
    return image;
}
