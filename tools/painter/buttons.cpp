// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces of the two picture buttons: play again and go.
#include "canvas.h"
#include "fonts.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The text's outline swollen into round, bubbly shapes.
QPainterPath bubbleText(const QFont& font, const QString& text, QPointF centre)
{
    const QPainterPath letters = lettering(font, {0, 0}, text);
    QPainterPathStroker swell;
    swell.setWidth(2.6);
    swell.setJoinStyle(Qt::RoundJoin);
    swell.setCapStyle(Qt::RoundCap);
    QPainterPath bubbles = swell.createStroke(letters).united(letters).simplified();
    return bubbles.translated(centre - bubbles.boundingRect().center());
}

void paintBubbles(QPainter& painter, const QPainterPath& bubbles)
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

QImage paintAgainButton(const QString& words, int scale)
{
    constexpr int width = 170;
    constexpr int height = 70;
    constexpr double glowReach = 8; // picture pixels
    const QColor panel(0x0a, 0x0a, 0x0c);
    const QColor glow(0xb4, 0xb4, 0xbc);
    QImage image = opaqueCanvas(width, height, panel.rgb(), scale);
    // The glow along the edge, worked out for each pixel from its distance
    // to the edge (rounded at the corners), so that it fades without steps.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double px = (x + 0.5) / scale;
            const double py = (y + 0.5) / scale;
            const double dx = std::max(0.0, glowReach - std::min(px, width - px));
            const double dy = std::max(0.0, glowReach - std::min(py, height - py));
            const double distance = std::max(0.0, glowReach - std::hypot(dx, dy));
            const double t = distance / glowReach;
            const double strength = 0.66 * std::pow(1 - t, 2.2);
            image.setPixelColor(
                x, y,
                QColor::fromRgbF(static_cast<float>(panel.redF() + (glow.redF() - panel.redF()) * strength),
                                 static_cast<float>(panel.greenF() + (glow.greenF() - panel.greenF()) * strength),
                                 static_cast<float>(panel.blueF() + (glow.blueF() - panel.blueF()) * strength)));
        }
    }

    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);
    // The words fill the panel inside the glow, a line above the next, each
    // with room for its shading below it; lines too high or too wide for the
    // panel shrink alike until they fit.
    const QFont font = fontOf("Comfortaa", 23, QFont::Bold);
    const QRectF inside(glowReach + 2, glowReach + 2, width - 2 * glowReach - 4, height - 2 * glowReach - 4);
    std::vector<QPainterPath> lines;
    for (const QString& line : words.split('\n')) {
        lines.push_back(bubbleText(font, line, {0, 0}));
    }
    constexpr double lineGap = 1.5;
    constexpr double shading = 2.2; // how far the blue-grey shading reaches below a word
    double total = 0;
    double widest = 0;
    for (const QPainterPath& line : lines) {
        total += line.boundingRect().height();
        widest = std::max(widest, line.boundingRect().width());
    }
    total += static_cast<double>(lines.size() - 1) * lineGap;
    total += static_cast<double>(lines.size()) * shading;
    double shrink = 1;
    double fitted = total;
    if (total > inside.height()) {
        shrink = inside.height() / total;
        fitted = inside.height();
    }
    if (widest * shrink > inside.width()) {
        shrink = inside.width() / widest;
        fitted = total * shrink;
    }
    if (shrink < 1) {
        for (QPainterPath& line : lines) {
            line = QTransform::fromScale(shrink, shrink).map(line);
        }
    }
    double top = inside.top() + (inside.height() - fitted) / 2;
    for (QPainterPath& line : lines) {
        line.translate(width / 2.0 - line.boundingRect().center().x(), top - line.boundingRect().top());
        top = line.boundingRect().bottom() + shading + lineGap;
        paintBubbles(painter, line);
    }
    return image;
}

QImage paintGoButton(const QString& text, int scale)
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
    for (const auto& ring : bevel) {
        const int far = size - 1 - ring.inset;
        const int span = size - 2 * ring.inset;
        painter.fillRect(QRect(ring.inset, far, span, 1), ring.shade);
        painter.fillRect(QRect(far, ring.inset, 1, span), ring.shade);
        painter.fillRect(QRect(ring.inset, ring.inset, span - 1, 1), ring.light);
        painter.fillRect(QRect(ring.inset, ring.inset, 1, span - 1), ring.light);
    }

    beginSmooth(painter);
    // Centred inside the bevel with a pixel to spare, its shadow a pixel
    // further right and down; a word too large for that is lettered smaller.
    constexpr double room = size - 2 * 3 - 2;
    QPainterPath word;
    for (int pixels = 15;; --pixels) {
        word = lettering(fontOf("Liberation Sans", pixels, QFont::Bold), {0, 0}, text);
        if (word.boundingRect().width() <= room && word.boundingRect().height() <= room) {
            break;
        }
        if (pixels == 8) {
            qFatal("\"%s\" does not fit on the Go button", qPrintable(text));
        }
    }
    word.translate(QPointF(15, 15) - word.boundingRect().center());
    painter.setBrush(QColor(0x33, 0x33, 0x33, 180));
    painter.drawPath(word.translated(1, 1));
    painter.setBrush(QColor::fromRgb(colour::green));
    painter.drawPath(word);
    return image;
}
