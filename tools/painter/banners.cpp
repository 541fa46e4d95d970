// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two banners on dark grey: the win banner and the title.
#include "canvas.h"
#include "fonts.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Draws text so that its right end sits at the given x.
void drawTextRightAligned(QPainter& painter, const QFont& font, double right, double baseline, const QString& text,
                          QColor colour)
{
    const QPainterPath path = lettering(font, {0, baseline}, text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path.translated(right - path.boundingRect().right(), 0));
}

// The brush script, or where it lacks a character (Cyrillic) the bold
// italic that stands in for it in the window too.
QFont scriptFont(const QString& text, int pixelSize)
{
    const QFont brush = fontOf("Kaushan Script", pixelSize);
    return hasEveryCharacter(brush, text) ? brush : fontOf("Vollkorn", pixelSize, QFont::Bold);
}

// Liberation Sans at the size, or smaller where the text would be wider
// than the room.
QFont fittedFont(const QString& text, int pixelSize, QFont::Weight weight, double room)
{
    for (;; --pixelSize) {
        const QFont font = fontOf("Liberation Sans", pixelSize, weight);
        if (lettering(font, {0, 0}, text).boundingRect().width() <= room) {
            return font;
        }
        if (pixelSize <= 8) {
            qFatal("\"%s\" does not fit in %g pixels", qPrintable(text), room);
        }
    }
}

} // namespace

QImage paintWinBanner(const QString& cheer, const QString& found, int scale)
{
    QImage image = opaqueCanvas(200, 100, colour::darkGrey, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);

    // The cheer rises to the right from its start; a long one is drawn
    // smaller, to keep within the banner.
    QPainterPath words = lettering(scriptFont(cheer, 36), {0, 0}, cheer);
    constexpr double cheerRoom = 168;
    if (words.boundingRect().right() > cheerRoom) {
        const double shrink = cheerRoom / words.boundingRect().right();
        words = QTransform::fromScale(shrink, shrink).map(words);
    }
    painter.save();
    painter.translate(14, 62);
    painter.rotate(-11);
    painter.setBrush(QColor::fromRgb(colour::green));
    painter.drawPath(words);
    painter.restore();

    drawTextRightAligned(painter, fittedFont(found, 15, QFont::Bold, 148), 192, 90, found,
                         QColor::fromRgb(colour::cyan));
    return image;
}

QImage paintTitle(int scale)
{
    QImage image = opaqueCanvas(300, 150, colour::darkGrey, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginSmooth(painter);

    const QFont block = fontOf("Roboto Condensed", 66, QFont::Bold);
    const QPainterPath title = lettering(block, {0, 0}, "Orvel-Dax");
    const QPointF at(150 - title.boundingRect().center().x(), 76);
    // The red and blue copies add up where they overlap; the green copy
    // lies on top, so the letters are the game's green with red and blue
    // fringes standing out to either side.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawPath(title.translated(at + QPointF(-3, -2)));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawPath(title.translated(at + QPointF(3, 2)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(QColor::fromRgb(colour::green));
    painter.drawPath(title.translated(at));

    // The designation line: thin capitals, each stem thickened a little so
    // that it covers whole pixels and shows the full cyan, over a faint
    // cyan glow.
    QFont thin = fontOf("Liberation Sans", 16);
    thin.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPainterPath line = lettering(thin, {0, 0}, "KTRV 3158-D");
    const QPainterPath placed = line.translated(286 - line.boundingRect().right(), 129);
    painter.setBrush(QColor(0, 255, 255, 40));
    painter.setPen(QPen(QColor(0, 255, 255, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(placed);
    painter.setPen(QPen(QColor::fromRgb(colour::cyan), 0.45));
    painter.setBrush(QColor::fromRgb(colour::cyan));
    painter.drawPath(placed);
    return image;
}
