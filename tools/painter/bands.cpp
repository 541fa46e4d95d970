// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crosshair bands that follow the scope: two black lines with nothing
// between them.
#include "canvas.h"
#include "pictures.h"

#include <QPainter>

namespace {

constexpr int bandLength = 400;

} // namespace

QImage paintHorizontalBand(int scale)
{
    QImage image = clearCanvas(bandLength, viewSize, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    painter.fillRect(QRect(0, 0, bandLength, 4), Qt::black);
    painter.fillRect(QRect(0, 55, bandLength, 5), Qt::black);
    return image;
}

QImage paintVerticalBand(int scale)
{
    QImage image = clearCanvas(viewSize, bandLength, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    painter.fillRect(QRect(0, 0, 4, bandLength), Qt::black);
    painter.fillRect(QRect(56, 0, 4, bandLength), Qt::black);
    return image;
}
