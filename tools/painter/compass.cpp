// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The galaxy compass: one dial, with a needle for each of the eight headings
// or a check mark when the galaxy is found.
#include "frame.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr FrameStyle dialFrame{colour::edgeGrey, colour::edgeGrey, colour::grey};
constexpr QPointF centre(30, 30);
constexpr double ringOuter = 25;
constexpr double ringWidth = 3;

QImage paintDial(int scale)
{
    QImage image = framedCanvas(dialFrame, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, ringWidth));
    const double middle = ringOuter - ringWidth / 2;
    painter.drawEllipse(centre, middle, middle);

    beginCrisp(painter);
    const int inner = static_cast<int>(ringOuter - ringWidth);
    painter.fillRect(QRect(29, 30 - inner, 2, 5), Qt::black);
    painter.fillRect(QRect(29, 30 + inner - 5, 2, 5), Qt::black);
    painter.fillRect(QRect(30 - inner, 29, 5, 2), Qt::black);
    painter.fillRect(QRect(30 + inner - 5, 29, 5, 2), Qt::black);
    return image;
}

// The needle pointing up from the centre: a broad hub, a tapering shaft and
// an arrowhead whose tip lies on the ring.
QPainterPath needle()
{
    QPainterPath hub;
    hub.addEllipse(QPointF(0, 0), 3.2, 3.2);
    QPainterPath shaft;
    shaft.addPolygon(QPolygonF{{-3, 0}, {-1, -16.5}, {1, -16.5}, {3, 0}});
    QPainterPath head;
    head.addPolygon(QPolygonF{{-3.4, -16}, {0, -24}, {3.4, -16}});
    return hub.united(shaft).united(head);
}

double degreesFor(Heading heading)
{
    return 45.0 * static_cast<int>(heading);
}

} // namespace

QImage paintCompass(Heading heading, int scale)
{
    QImage image = paintDial(scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);
    painter.translate(centre);
    painter.rotate(degreesFor(heading));
    painter.setBrush(QColor(0x99, 0x66, 0x33));
    painter.drawPath(needle());
    painter.setBrush(QColor(0x5a, 0x3a, 0x1c));
    painter.drawEllipse(QPointF(0, 0), 1.1, 1.1);
    return image;
}

QImage paintCompassGood(int scale)
{
    QImage image = paintDial(scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);
    const QPolygonF tick{{16, 30}, {25, 40}, {44, 17}};
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x4c, 0x4c, 0x4c, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick.translated(1, 1));
    painter.setPen(QPen(QColor(0x33, 0xff, 0x33), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick);
    return image;
}
