// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sky field the scope searches: navy stars in a grey border.
#include "canvas.h"
#include "pictures.h"
#include "scatter.h"

#include <QPainter>

namespace {

constexpr int skySize = 400;
constexpr int skyBorder = 5;
constexpr int starCount = 130;

QColor skyStarTint(Dice &dice)
{
    static const QRgb tints[] = {0xffffffff, 0xffffffff, 0xffeef2ff, 0xffdce6ff};
    QColor tint = QColor::fromRgb(tints[dice.below(4)]);
    tint.setAlphaF(static_cast<float>(dice.between(0.5, 1.0)));
    return tint;
}

double skyStarSize(Dice &dice)
{
    const double roll = dice.unit();
    return roll < 0.5 ? 1 : roll < 0.78 ? 2 : roll < 0.92 ? 3 : dice.between(4, 5.2);
}

} // namespace

QImage paintSky(int scale)
{
    QImage image = opaqueCanvas(skySize, skySize, colour::grey, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    const QRect field(skyBorder, skyBorder, skySize - 2 * skyBorder, skySize - 2 * skyBorder);
    painter.fillRect(field, QColor::fromRgb(colour::navy));
    painter.fillRect(QRect(field.left(), field.top(), field.width(), 1), QColor(0x26, 0x26, 0x72));

    // Stars keep clear of the top line and of the border.
    const QRect starry = field.adjusted(0, 1, 0, 0);
    painter.setClipRect(starry);
    Dice dice(10001);
    const QRectF area = QRectF(starry).adjusted(1, 1, -1, -1);
    for (const QPointF &place : scatter(dice, starCount, uniformIn(area), evenGap(area, starCount))) {
        drawStar(painter, {place, skyStarSize(dice), skyStarTint(dice)});
    }
    return image;
}
