// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon in full colour with a clear surround: hand-placed pixels
// at 16 and 32, where smoothing would blur the scope into the sky, and the
// smooth drawing at every larger size.
#include "desktop_icon_pixels.h"
#include "desktop_icon_sketch.h"
#include "pictures.h"

#include <QGradient>
#include <QPainter>

namespace {

class PainterSketch final : public Sketch {
public:
    explicit PainterSketch(QPainter& painter)
        : painter_(painter)
    {
    }

    void fill(const QPainterPath& shape, const Fill& fill, const QTransform& place) override
    {
        painter_.save();
        painter_.setTransform(place, true);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(brushFor(fill));
        painter_.drawPath(shape);
        painter_.restore();
    }

private:
    static QBrush brushFor(const Fill& fill)
    {
        if (fill.kind == Fill::Kind::Solid) {
            return fill.stops.front().colour;
        }
        QGradientStops stops;
        for (const GradientStop& stop : fill.stops) {
            stops << QGradientStop(stop.at, stop.colour);
        }
        if (fill.kind == Fill::Kind::Vertical) {
            QLinearGradient gradient(0, fill.top, 0, fill.bottom);
            gradient.setStops(stops);
            return gradient;
        }
        QRadialGradient gradient(fill.centre, fill.radius);
        gradient.setStops(stops);
        return gradient;
    }

    QPainter& painter_;
};

} // namespace

QImage paintFullColourIcon(int size)
{
    if (size == 16 || size == 32) {
        return desktopIconPixels(size);
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The tile's edges on whole pixels, so that the rim stays sharp: at
        // most sizes the board's own scale puts them there; at 48 the tile
        // would start half a pixel in, and takes the nearest whole one.
        const int margin = qRound(size * desktopIconSquare.left() / desktopIconBoard);
        const double scale = (size - 2 * margin) / desktopIconSquare.width();
        painter.translate(margin, margin);
        painter.scale(scale, scale);
        painter.translate(-desktopIconSquare.left(), -desktopIconSquare.top());
        PainterSketch sketch(painter);
        sketchDesktopIcon(sketch);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}
