// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame.h"
#include "pictures.h"
#include "pixel_capitals.h"

#include <QPainter>

QImage framedCanvas(const FrameStyle& style, int scale)
{
    QImage image = opaqueCanvas(viewSize, viewSize, colour::black, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    painter.fillRect(frameEdge, QColor::fromRgb(style.edge));
    painter.fillRect(frameField, QColor::fromRgb(style.field));
    for (const QPoint corner :
         {frameEdge.topLeft(), frameEdge.topRight(), frameEdge.bottomLeft(), frameEdge.bottomRight()}) {
        painter.fillRect(QRect(corner, QSize(1, 1)), QColor::fromRgb(style.corner));
    }
    return image;
}

QImage paintScopePanel(const QString& busyWord, int scale)
{
    QImage image = framedCanvas(panelFrame, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    // One line centred on the field. The same pixel capitals at every scale:
    // on finer pixels each letter pixel is a block, as on an instrument's display.
    const int width = pixelCapitalsWidth(busyWord);
    if (width > frameField.width() - 2) {
        qFatal("\"%s\" is %d pixels wide; the scope panel has room for %d", qPrintable(busyWord), width,
               frameField.width() - 2);
    }
    const QPoint topLeft((viewSize - width) / 2, viewSize / 2 - pixelCapitalHeight / 2);
    writeInPixelCapitals(painter, busyWord, topLeft, QColor(0x33, 0x33, 0x33));
    return image;
}
