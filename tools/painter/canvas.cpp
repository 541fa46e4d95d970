// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

#include <cmath>
#include <iterator>
#include <numbers>

QImage opaqueCanvas(int width, int height, QRgb fill, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage clearCanvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

double Dice::gaussian()
{
    const double radius = std::sqrt(-2.0 * std::log(1.0 - unit()));
    return radius * std::cos(2.0 * std::numbers::pi * unit());
}

void beginSmooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
}

void beginCrisp(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
}

namespace {

QColor withAlpha(QColor colour, double factor)
{
    colour.setAlphaF(static_cast<float>(colour.alphaF() * factor));
    return colour;
}

// How bright a small star is at a distance from its middle, in picture
// pixels: the larger of a round part and four arms one pixel wide, each a
// row of knots joined by straight lines. At whole-pixel distances the knots
// give the star's look at scale 1; finer pixels sample between them, so the
// star keeps its size and shape and only gets sharper.
struct Knot {
    double distance;
    double weight;
};

struct StarShape {
    std::vector<Knot> round;
    std::vector<Knot> arms;
};

// The star vocabulary, smallest first: a single pixel; a soft round point;
// a point with a short four-armed glint; a sparkle with longer, tapering
// arms. The arms are faint, so a star reads as a round light first.
const StarShape& shapeOf(double size)
{
    static const double diagonal = std::sqrt(2.0);
    static const StarShape dot{{{0, 1}, {0.5, 1}, {0.6, 0}}, {}};
    static const StarShape point{{{0, 1}, {0.5, 1}, {1, 0.38}, {diagonal, 0.16}, {1.7, 0}}, {}};
    static const StarShape glint{{{0, 1}, {0.5, 1}, {1, 0.62}, {diagonal, 0.3}, {2, 0.08}, {2.2, 0}},
                                 {{0, 1}, {0.5, 1}, {1, 0.62}, {2, 0.3}, {3, 0.1}, {3.4, 0}}};
    static const StarShape sparkle{
        {{0, 1}, {0.5, 1}, {1, 0.85}, {diagonal, 0.55}, {2, 0.25}, {std::sqrt(5.0), 0.15}, {std::sqrt(8.0), 0}},
        {{0, 1}, {0.5, 1}, {1, 0.85}, {2, 0.45}, {3, 0.22}, {4, 0.08}, {4.6, 0}},
    };
    return size < 1.5 ? dot : size < 2.5 ? point : size < 3.5 ? glint : sparkle;
}

// The faint rays of the largest stars, which are soft discs.
const StarShape& raysOnly()
{
    static const StarShape rays{{{0, 0}, {0.1, 0}}, {{0, 1}, {2, 0.7}, {3.5, 0.3}, {5, 0.08}, {5.6, 0}}};
    return rays;
}

double weightAt(const std::vector<Knot>& knots, double distance)
{
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Knot& near = knots[i - 1];
        const Knot& far = knots[i];
        if (distance < far.distance) {
            return near.weight
                + (far.weight - near.weight) * (distance - near.distance) / (far.distance - near.distance);
        }
    }
    return 0;
}

double weightAt(const StarShape& shape, double dx, double dy)
{
    const double across = std::min(std::abs(dx), std::abs(dy));
    const double along = std::max(std::abs(dx), std::abs(dy));
    const double arm = across < 0.5 ? weightAt(shape.arms, along) : 0;
    return std::max(weightAt(shape.round, std::sqrt(dx * dx + dy * dy)), arm);
}

// A small star drawn straight onto the image's pixels, so that it stays a
// sharp point at every scale.
void drawSmallStar(QPainter& painter, QPoint pixel, const StarShape& shape, const QColor& tint)
{
    const QTransform toDevice = painter.worldTransform();
    const double scale = toDevice.m11();
    const QPointF centre = toDevice.map(QPointF(pixel) + QPointF(0.5, 0.5));
    const double extent = std::max(shape.round.back().distance, shape.arms.empty() ? 0 : shape.arms.back().distance);
    const int reach = static_cast<int>(std::ceil(extent * scale));
    const int left = static_cast<int>(std::floor(centre.x())) - reach;
    const int top = static_cast<int>(std::floor(centre.y())) - reach;
    painter.resetTransform();
    for (int y = top; y <= top + 2 * reach; ++y) {
        for (int x = left; x <= left + 2 * reach; ++x) {
            const double weight = weightAt(shape, (x + 0.5 - centre.x()) / scale, (y + 0.5 - centre.y()) / scale);
            if (weight > 0) {
                painter.fillRect(QRect(x, y, 1, 1), weight == 1 ? tint : withAlpha(tint, weight));
            }
        }
    }
}

} // namespace

void drawStar(QPainter& painter, const Star& star)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int x = static_cast<int>(std::floor(star.at.x()));
    const int y = static_cast<int>(std::floor(star.at.y()));
    if (star.size < 4.5) {
        drawSmallStar(painter, {x, y}, shapeOf(star.size), star.tint);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QPointF centre(x + 0.5, y + 0.5);
        const double radius = star.size / 2.0;
        drawGlow(painter, centre, radius * 1.9, withAlpha(star.tint, 0.35));
        QRadialGradient body(centre, radius);
        body.setColorAt(0.0, QColor(255, 255, 255, star.tint.alpha()));
        body.setColorAt(0.35, QColor(255, 255, 255, star.tint.alpha()));
        body.setColorAt(0.7, star.tint);
        body.setColorAt(1.0, withAlpha(star.tint, 0.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawEllipse(centre, radius, radius);
        drawSmallStar(painter, {x, y}, raysOnly(), withAlpha(star.tint, 0.4));
    }
    painter.restore();
}

void drawStars(QPainter& painter, const std::vector<Star>& stars)
{
    for (const Star& star : stars) {
        drawStar(painter, star);
    }
}

void drawGlow(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(0.5, withAlpha(colour, 0.35));
    glow.setColorAt(1.0, withAlpha(colour, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QColor starTint(Dice& dice, double brightness)
{
    static const QRgb tints[] = {0xffffffff, 0xffffffff, 0xffe6ecff, 0xffd2dcff, 0xffdcd2ff};
    QColor tint = QColor::fromRgb(tints[dice.below(std::size(tints))]);
    tint.setAlphaF(static_cast<float>(brightness));
    return tint;
}
