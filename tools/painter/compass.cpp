// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The galaxy compass: one dial, with a needle for each of the eight headings
// or a check mark when the galaxy is found.
#include "frame.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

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
    // The ring as the area between two circles, so both its edges are
    // smoothed alike; a faint shadow inside it and a faint light along its
    // inner edge set the face a little below the ring.
    const double inner = ringOuter - ringWidth;
    QPainterPath ring;
    ring.addEllipse(centre, ringOuter, ringOuter);
    ring.addEllipse(centre, inner, inner);
    QRadialGradient hollow(centre, inner);
    hollow.setColorAt(0.86, QColor(0, 0, 0, 0));
    hollow.setColorAt(1.0, QColor(0, 0, 0, 46));
    painter.setBrush(hollow);
    painter.drawEllipse(centre, inner, inner);
    painter.setBrush(Qt::black);
    painter.drawPath(ring);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x6a, 0x6a, 0x6a), 0.6));
    painter.drawArc(QRectF(centre.x() - inner + 0.3, centre.y() - inner + 0.3, 2 * inner - 0.6, 2 * inner - 0.6),
                    30 * 16, 210 * 16);

    beginCrisp(painter);
    const int tickStart = static_cast<int>(inner);
    painter.fillRect(QRect(29, 30 - tickStart, 2, 5), Qt::black);
    painter.fillRect(QRect(29, 30 + tickStart - 5, 2, 5), Qt::black);
    painter.fillRect(QRect(30 - tickStart, 29, 5, 2), Qt::black);
    painter.fillRect(QRect(30 + tickStart - 5, 29, 5, 2), Qt::black);
    return image;
}

// The needle pointing up from the centre: a broad hub, a shaft that narrows
// to two pixels and a barbed arrowhead, broad enough to read at a glance,
// whose tip lies on the ring.
QPainterPath needle()
{
    QPainterPath hub;
    hub.addEllipse(QPointF(0, 0), 3.3, 3.3);
    QPainterPath shaft;
    shaft.addPolygon(QPolygonF{{-3, 0}, {-1.1, -15}, {1.1, -15}, {3, 0}});
    QPainterPath head;
    head.addPolygon(QPolygonF{{-5.2, -13.2}, {0, -24}, {5.2, -13.2}, {0, -15.6}});
    return hub.united(shaft).united(head).simplified();
}

double degreesFor(Heading heading) { return 45.0 * static_cast<int>(heading); }

} // namespace

QImage paintCompass(Heading heading, int scale)
{
    QImage image = paintDial(scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);
    painter.translate(centre);
    painter.rotate(degreesFor(heading));
    const QPainterPath shape = needle();
    // A soft shadow to the lower right: the light comes from the upper left.
    painter.save();
    painter.rotate(-degreesFor(heading));
    painter.translate(0.9, 1.1);
    painter.rotate(degreesFor(heading));
    painter.setBrush(QColor(0x30, 0x30, 0x30, 70));
    painter.drawPath(shape);
    painter.restore();
    // A dark outline outside the needle's edge; the fill over it keeps the
    // needle's own brown whole.
    painter.setPen(QPen(QColor(0x5a, 0x3a, 0x1c), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x99, 0x66, 0x33));
    painter.drawPath(shape);
    // The hub's pin, with a glint on its lit side.
    painter.setBrush(QColor(0x5a, 0x3a, 0x1c));
    painter.drawEllipse(QPointF(0, 0), 1.3, 1.3);
    painter.rotate(-degreesFor(heading));
    painter.setBrush(QColor(0xe0, 0xc0, 0x90));
    painter.drawEllipse(QPointF(-0.45, -0.45), 0.45, 0.45);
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
