// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sky field the scope searches: navy stars in a grey border.
#include "canvas.h"
#include "pictures.h"
#include "scatter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int skySize = 400;
constexpr int skyBorder = 5;
constexpr int starCount = 130;

QColor skyStarTint(Dice& dice)
{
    static const QRgb tints[] = {0xffffffff, 0xffffffff, 0xffeef2ff, 0xffdce6ff};
    QColor tint = QColor::fromRgb(tints[dice.below(4)]);
    tint.setAlphaF(static_cast<float>(dice.between(0.5, 1.0)));
    return tint;
}

double skyStarSize(Dice& dice)
{
    const double roll = dice.unit();
    return roll < 0.5 ? 1 : roll < 0.78 ? 2 : roll < 0.92 ? 3 : dice.between(4, 5.2);
}

// The sky keeps to sixteen colours, as a picture of the classic
// sixteen-colour kind: the border grey, the top line, the navy and
// thirteen star shades, white and pale blue-white over the navy.
std::vector<QRgb> skyPalette()
{
    const auto over = [](QRgb tint, double alpha) {
        const QColor navy = QColor::fromRgb(colour::navy);
        const QColor star = QColor::fromRgb(tint);
        const auto blend = [&](int under, int above) {
            return static_cast<int>(std::lround(under + (above - under) * alpha));
        };
        return qRgb(blend(navy.red(), star.red()), blend(navy.green(), star.green()), blend(navy.blue(), star.blue()));
    };
    std::vector<QRgb> palette{colour::grey, 0xff262672, colour::navy};
    for (const double alpha : {0.12, 0.22, 0.33, 0.45, 0.58, 0.72, 0.86, 1.0}) {
        palette.push_back(over(0xffffffff, alpha));
    }
    for (const double alpha : {0.25, 0.45, 0.65, 0.85, 1.0}) {
        palette.push_back(over(0xffdce6ff, alpha));
    }
    return palette;
}

// Every pixel takes the nearest colour of the palette.
void keepToPalette(QImage& image, const std::vector<QRgb>& palette)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const auto distance = [&](QRgb colour) {
                const int r = qRed(pixel) - qRed(colour);
                const int g = qGreen(pixel) - qGreen(colour);
                const int b = qBlue(pixel) - qBlue(colour);
                return r * r + g * g + b * b;
            };
            line[x] = 0xff000000 | *std::min_element(palette.begin(), palette.end(), [&](QRgb a, QRgb b) {
                          return distance(a) < distance(b);
                      });
        }
    }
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
    for (const QPointF& place : scatter(dice, starCount, uniformIn(area), evenGap(area, starCount))) {
        drawStar(painter, {place, skyStarSize(dice), skyStarTint(dice)});
    }
    painter.end();
    keepToPalette(image, skyPalette());
    return image;
}
