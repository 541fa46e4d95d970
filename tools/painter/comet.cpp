// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The comet of the win shower: a four-pointed sparkle on nothing.
#include "canvas.h"
#include "pictures.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRegion>

#include <cmath>

QImage paintComet(int scale)
{
    constexpr int width = 25;
    constexpr int height = 26;
    constexpr int centreX = 12;
    constexpr int centreY = 12;
    QImage image = clearCanvas(width, height, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);

    // Rays three pixels wide, brightest along their middle line.
    const QColor middle(0xff, 0xff, 0xf2);
    const QColor side(0xf4, 0xf0, 0xb8);
    painter.fillRect(QRect(centreX - 1, 0, 3, height), side);
    painter.fillRect(QRect(0, centreY - 1, width, 3), side);
    painter.fillRect(QRect(centreX, 0, 1, height), middle);
    painter.fillRect(QRect(0, centreY, width, 1), middle);

    // The core fills the whole picture pixels whose middle lies within its
    // radius, so the comet is see-through in the same places at every scale;
    // only its shading gets finer.
    const QPointF core(centreX + 0.5, centreY + 0.5);
    constexpr double radius = 6.5;
    QRegion disc;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (std::hypot(x + 0.5 - core.x(), y + 0.5 - core.y()) <= radius) {
                disc += QRect(x, y, 1, 1);
            }
        }
    }
    QRadialGradient glow(core, radius);
    glow.setColorAt(0.0, QColor(0xe8, 0xff, 0xff));
    glow.setColorAt(0.35, QColor(0xb8, 0xf8, 0xf0));
    glow.setColorAt(1.0, QColor(0x90, 0xf0, 0x98));
    painter.setClipRegion(disc);
    painter.fillRect(disc.boundingRect(), glow);
    return image;
}
