// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces of the two picture buttons: play again and go.
#include "canvas.h"
#include "fonts.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace {

// The text's outline swollen into round, bubbly shapes.
QPainterPath bubbleText(const QFont &font, const QString &text, QPointF centre)
{
    const QPainterPath letters = lettering(font, {0, 0}, text);
    QPainterPathStroker swell;
    swell.setWidth(4.2);
    swell.setJoinStyle(Qt::RoundJoin);
    swell.setCapStyle(Qt::RoundCap);
    QPainterPath bubbles = swell.createStroke(letters).united(letters).simplified();
    return bubbles.translated(centre - bubbles.boundingRect().center());
}

void paintBubbles(QPainter &painter, const QPainterPath &bubbles)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5c, 0x6c, 0x88));
    painter.drawPath(bubbles.translated(1.6, 2.2));
    painter.setBrush(QColor::fromRgb(colour::green));
    painter.drawPath(bubbles);

    painter.save();
    painter.setClipPath(bubbles, Qt::IntersectClip);
    painter.setBrush(QColor(0x70, 0x84, 0xa0, 150));
    painter.drawPath(bubbles.subtracted(bubbles.translated(-1.2, -1.6)));
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawPath(bubbles.subtracted(bubbles.translated(0.9, 1.2)));
    painter.restore();
}

} // namespace

QImage paintAgainButton(int scale)
{
    constexpr int width = 170;
    constexpr int height = 70;
    constexpr int glowWidth = 8;
    QImage image = opaqueCanvas(width, height, 0xff0a0a0c, scale);
    QPainter painter(&image);
    beginCrisp(painter);
    // The glow along the edge fades one image pixel at a time.
    const int rings = glowWidth * scale;
    for (int inset = 0; inset < rings; ++inset) {
        const double fade = 1.0 - inset / static_cast<double>(rings);
        painter.setPen(QColor(170, 170, 176, static_cast<int>(150 * fade * fade)));
        painter.drawRect(QRect(inset, inset, image.width() - 1 - 2 * inset, image.height() - 1 - 2 * inset));
    }

    painter.scale(scale, scale);
    beginSmooth(painter);
    QFont font = fontOf("Comfortaa", 25, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    paintBubbles(painter, bubbleText(font, "Play", {85, 18}));
    paintBubbles(painter, bubbleText(font, "Again", {85, 50}));
    return image;
}

QImage paintGoButton(int scale)
{
    constexpr int size = 30;
    QImage image = opaqueCanvas(size, size, 0xff666666, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    const struct {
        int inset;
        QColor light;
        QColor shade;
    } bevel[] = {
        {0, QColor(0xc4, 0xc4, 0xc4), QColor(0x8c, 0x8c, 0x8c)},
        {1, QColor(0xa8, 0xa8, 0xa8), QColor(0x7a, 0x7a, 0x7a)},
    };
    for (const auto &ring : bevel) {
        const int far = size - 1 - ring.inset;
        const int span = size - 2 * ring.inset;
        painter.fillRect(QRect(ring.inset, far, span, 1), ring.shade);
        painter.fillRect(QRect(far, ring.inset, 1, span), ring.shade);
        painter.fillRect(QRect(ring.inset, ring.inset, span - 1, 1), ring.light);
        painter.fillRect(QRect(ring.inset, ring.inset, 1, span - 1), ring.light);
    }

    beginSmooth(painter);
    QPainterPath word = lettering(fontOf("Liberation Sans", 15, QFont::Bold), {0, 0}, "Go");
    word.translate(QPointF(15, 15) - word.boundingRect().center());
    painter.setBrush(QColor(0x33, 0x33, 0x33, 180));
    painter.drawPath(word.translated(1, 1));
    painter.setBrush(QColor::fromRgb(colour::green));
    painter.drawPath(word);
    return image;
}
