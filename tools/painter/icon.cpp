// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon: a white window with a cyan title bar, seen in
// perspective, with a black outline and a grey shadow.
#include "canvas.h"
#include "pictures.h"

#include <QPainter>
#include <QPolygon>

namespace {

// The sixteen colours of the classic palette, in their usual order.
const QList<QRgb> sixteenColours{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

struct Outline {
    QPolygon window;
    QPolygon titleBar;
    QPoint shadowOffset;
};

// The drawing for each icon size; the near (left) edge is taller than the
// far (right) edge.
Outline outlineFor(int size)
{
    if (size == 16) {
        return {QPolygon{{1, 1}, {12, 4}, {12, 11}, {1, 14}}, QPolygon{{1, 1}, {12, 4}, {12, 6}, {1, 4}}, {2, 1}};
    }
    return {QPolygon{{2, 2}, {25, 8}, {25, 22}, {2, 28}}, QPolygon{{2, 2}, {25, 8}, {25, 12}, {2, 8}}, {3, 2}};
}

void paintWindow(QPainter& painter, const Outline& outline, const QBrush& shadow, const QBrush& titleBar)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawPolygon(outline.window.translated(outline.shadowOffset));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(outline.window);
    painter.setBrush(titleBar);
    painter.drawPolygon(outline.titleBar);
}

} // namespace

QImage paintIcon(int size)
{
    QImage image = opaqueCanvas(size, size, colour::white);
    {
        QPainter painter(&image);
        beginCrisp(painter);
        paintWindow(painter, outlineFor(size), QColor(0x80, 0x80, 0x80), QColor(0x00, 0xff, 0xff));
    }
    return image.convertToFormat(QImage::Format_Indexed8, sixteenColours, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage paintMonoIcon()
{
    QImage image = opaqueCanvas(32, 32, colour::white);
    {
        QPainter painter(&image);
        beginCrisp(painter);
        paintWindow(painter, outlineFor(32), QBrush(Qt::black, Qt::Dense4Pattern), Qt::black);
    }
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
}
