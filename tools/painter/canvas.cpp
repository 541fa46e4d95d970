#include "canvas.h"

#include <QFontInfo>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <iterator>
#include <numbers>

QImage opaqueCanvas(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage clearCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

double Dice::gaussian()
{
    const double radius = std::sqrt(-2.0 * std::log(1.0 - unit()));
    return radius * std::cos(2.0 * std::numbers::pi * unit());
}

QFont fontOf(const QString &family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontInfo found(font);
    // Where several foundries ship a family, the name carries the foundry: "Family [foundry]".
    if (found.family() != family && !found.family().startsWith(family + " [")) {
        qFatal("font family \"%s\" is not installed (got \"%s\")", qPrintable(family),
               qPrintable(found.family()));
    }
    return font;
}

void beginSmooth(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
}

void beginCrisp(QPainter &painter)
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

void dot(QPainter &painter, int x, int y, const QColor &colour)
{
    painter.fillRect(QRect(x, y, 1, 1), colour);
}

} // namespace

void drawStar(QPainter &painter, const Star &star)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int x = static_cast<int>(std::floor(star.at.x()));
    const int y = static_cast<int>(std::floor(star.at.y()));
    if (star.size < 1.5) {
        dot(painter, x, y, star.tint);
    } else if (star.size < 2.5) {
        dot(painter, x, y, star.tint);
        const QColor arm = withAlpha(star.tint, 0.45);
        dot(painter, x - 1, y, arm);
        dot(painter, x + 1, y, arm);
        dot(painter, x, y - 1, arm);
        dot(painter, x, y + 1, arm);
    } else if (star.size < 3.5) {
        const QColor arm = withAlpha(star.tint, 0.7);
        const QColor corner = withAlpha(star.tint, 0.14);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                dot(painter, x + dx, y + dy,
                    dx == 0 && dy == 0 ? star.tint : (dx == 0 || dy == 0 ? arm : corner));
            }
        }
    } else if (star.size < 4.5) {
        // A round sparkle five pixels across.
        static constexpr double weights[5][5] = {
            {0.0, 0.1, 0.35, 0.1, 0.0},
            {0.1, 0.5, 0.85, 0.5, 0.1},
            {0.35, 0.85, 1.0, 0.85, 0.35},
            {0.1, 0.5, 0.85, 0.5, 0.1},
            {0.0, 0.1, 0.35, 0.1, 0.0},
        };
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const double weight = weights[dy + 2][dx + 2];
                if (weight > 0) {
                    dot(painter, x + dx, y + dy, withAlpha(star.tint, weight));
                }
            }
        }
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
    }
    painter.restore();
}

void drawStars(QPainter &painter, const std::vector<Star> &stars)
{
    for (const Star &star : stars) {
        drawStar(painter, star);
    }
}

void drawGlow(QPainter &painter, QPointF centre, double radius, QColor colour)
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

QColor starTint(Dice &dice, double brightness)
{
    static const QRgb tints[] = {0xffffffff, 0xffffffff, 0xffe6ecff, 0xffd2dcff, 0xffdcd2ff};
    QColor tint = QColor::fromRgb(tints[dice.below(std::size(tints))]);
    tint.setAlphaF(static_cast<float>(brightness));
    return tint;
}
