// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon: the game's scope over the spiral galaxy it hunts, on a
// rounded tile of night sky in the grey rim of the game's sky. Light falls
// from above: the rim is lit at the top and the scope's frame casts a shadow
// downwards onto the sky. The tile casts none of its own: desktops that want
// one add it, and a shadow drawn in would double theirs.
#include "desktop_icon_sketch.h"
#include "galaxy_shape.h"

#include <QRectF>

#include <cmath>
#include <numbers>

namespace {

// The drawing is laid out on the tile, in tile units, and placed on the
// board's app-icon square.
constexpr QRectF tile(0, 0, 224, 224);
constexpr double tileRadius = 44;
constexpr double rimWidth = 11;
constexpr QRectF scope(41, 41, 142, 142);
constexpr double scopeBorder = 12;
constexpr double bandWidth = 5; // the crosshair lines that run on from the scope's edges

QRectF field() { return tile.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth); }

QPainterPath roundedSquare(const QRectF& square, double radius)
{
    QPainterPath path;
    path.addRoundedRect(square, radius, radius);
    return path;
}

QPainterPath rectangle(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// A square frame: the outer square less the inner one.
QPainterPath ring(const QRectF& outer, double width)
{
    QPainterPath path;
    path.addRect(outer);
    path.addRect(outer.adjusted(width, width, -width, -width));
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void sketchTile(Sketch& sketch)
{
    sketch.fill(roundedSquare(tile, tileRadius),
                Fill::vertical(
                    tile.top(), tile.bottom(),
                    {{0, QColor(0xe4, 0xe4, 0xea)}, {0.45, QColor(0x99, 0x99, 0x99)}, {1, QColor(0x55, 0x55, 0x5c)}}));
    const QPainterPath sky = roundedSquare(field(), tileRadius - rimWidth);
    sketch.fill(
        sky,
        Fill::radial(QPointF(112, 104), 150,
                     {{0, QColor(0x26, 0x26, 0xa0)}, {0.5, QColor(0x00, 0x00, 0x66)}, {1, QColor(0x00, 0x00, 0x30)}}));
    // The rim's inner lip shades the top of the sky.
    sketch.fill(
        sky, Fill::vertical(field().top(), field().top() + 14, {{0, QColor(0, 0, 0, 120)}, {1, QColor(0, 0, 0, 0)}}));
}

// A star: a round glow, and for the brighter ones four thin rays.
void sketchStar(Sketch& sketch, QPointF at, double size, QColor tint)
{
    QColor faint = tint;
    faint.setAlpha(90);
    QColor clear = tint;
    clear.setAlpha(0);
    const double glow = 2.2 * size;
    sketch.fill(circle(at, glow), Fill::radial(at, glow, {{0, tint}, {0.3, tint}, {0.45, faint}, {1, clear}}));
    if (size >= 2.5) {
        const double reach = 4.2 * size;
        const double waist = 0.22 * size;
        QPainterPath rays;
        rays.moveTo(at + QPointF(0, -reach));
        rays.lineTo(at + QPointF(waist, -waist));
        rays.lineTo(at + QPointF(reach, 0));
        rays.lineTo(at + QPointF(waist, waist));
        rays.lineTo(at + QPointF(0, reach));
        rays.lineTo(at + QPointF(-waist, waist));
        rays.lineTo(at + QPointF(-reach, 0));
        rays.lineTo(at + QPointF(-waist, -waist));
        rays.closeSubpath();
        sketch.fill(rays, Fill::radial(at, reach, {{0, tint}, {1, clear}}));
    }
}

void sketchStars(Sketch& sketch)
{
    const QColor white(255, 255, 255, 240);
    const QColor blue(0xd2, 0xdc, 0xff, 220);
    const QColor violet(0xdc, 0xd2, 0xff, 200);
    const struct {
        QPointF at;
        double size;
        QColor tint;
    } stars[] = {
        {{30, 32}, 3.2, white}, {{196, 30}, 2.0, blue},   {{92, 27}, 1.4, violet}, {{202, 104}, 1.5, white},
        {{25, 114}, 1.6, blue}, {{28, 196}, 2.0, violet}, {{193, 193}, 3.0, blue}, {{134, 199}, 1.4, white},
        {{81, 90}, 1.3, blue},  {{147, 154}, 1.2, white},
    };
    for (const auto& star : stars) {
        sketchStar(sketch, star.at, star.size, star.tint);
    }
}

// The galaxy of the game's galaxy view, grown to fill the scope: a tilted
// disc lying from lower left to upper right, two arms winding out of a pale
// blue-white core.
constexpr double galaxyGrowth = 3.2; // tile units per unit of the galaxy view

QTransform galaxyToTile()
{
    QTransform transform;
    transform.translate(scope.center().x(), scope.center().y());
    transform.rotate(galaxy::tilt);
    transform.scale(galaxyGrowth, galaxyGrowth * galaxy::flattening);
    return transform;
}

// An arm as a ribbon that tapers towards its tip, in tile units.
QPainterPath armRibbon(int arm, double width)
{
    constexpr int steps = 48;
    constexpr double start = 0.12;
    const QTransform toTile = galaxyToTile();
    QPolygonF left, right;
    for (int step = 0; step <= steps; ++step) {
        const double along = start + (1 - start) * step / steps;
        const QPointF here = galaxy::armPoint(arm, along);
        const QPointF ahead = galaxy::armPoint(arm, along + 0.01);
        QPointF across(-(ahead - here).y(), (ahead - here).x());
        across /= std::hypot(across.x(), across.y());
        const double half = width * (0.35 + 0.65 * std::sin(std::numbers::pi * std::min(1.0, along * 1.25))) / 2;
        left << toTile.map(here + half * across);
        right.prepend(toTile.map(here - half * across));
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

void sketchGalaxy(Sketch& sketch)
{
    const QTransform toTile = galaxyToTile();
    sketch.fill(
        circle({0, 0}, 26),
        Fill::radial({0, 0}, 26,
                     {{0, QColor(140, 60, 170, 150)}, {0.6, QColor(110, 50, 160, 60)}, {1, QColor(110, 50, 160, 0)}}),
        toTile);
    const struct {
        double width;
        QColor colour;
    } layers[] = {
        {15.0, QColor(0x96, 0x3c, 0xc8, 45)},
        {10.0, QColor(0xb4, 0x4b, 0xe1, 70)},
        {6.0, QColor(0xd7, 0x64, 0xf5, 120)},
        {2.6, QColor(0xff, 0xc0, 0xff, 190)},
    };
    for (const auto& layer : layers) {
        for (int arm = 0; arm < 2; ++arm) {
            sketch.fill(armRibbon(arm, layer.width), Fill::solid(layer.colour));
        }
    }
    // White speckles of young stars along the arms.
    const double speckles[] = {0.42, 0.66, 0.86};
    for (int arm = 0; arm < 2; ++arm) {
        for (const double along : speckles) {
            const QPointF at = toTile.map(galaxy::armPoint(arm, along + 0.03 * arm));
            sketch.fill(circle(at, 2.6),
                        Fill::radial(at, 2.6,
                                     {{0, QColor(255, 255, 255, 255)},
                                      {0.5, QColor(255, 255, 255, 200)},
                                      {1, QColor(255, 255, 255, 0)}}));
        }
    }
    sketch.fill(
        circle({0, 0}, 8),
        Fill::radial(
            {0, 0}, 8,
            {{0, QColor(230, 238, 255, 255)}, {0.45, QColor(200, 212, 255, 230)}, {1, QColor(170, 185, 255, 0)}}),
        toTile);
    const QPointF core = scope.center();
    sketch.fill(
        circle(core, 7),
        Fill::radial(
            core, 7,
            {{0, QColor(255, 255, 255, 255)}, {0.5, QColor(255, 255, 255, 200)}, {1, QColor(255, 255, 255, 0)}}));
}

// The scope: the black frame of the game's views with its crosshair lines
// running on to the rim, and a dark edge line inside the frame.
void sketchScope(Sketch& sketch)
{
    const QRectF sky = field();
    const QColor line(0, 0, 0, 215);
    for (const double y : {scope.top(), scope.bottom() - bandWidth}) {
        sketch.fill(rectangle({sky.left(), y, scope.left() - sky.left(), bandWidth}), Fill::solid(line));
        sketch.fill(rectangle({scope.right(), y, sky.right() - scope.right(), bandWidth}), Fill::solid(line));
    }
    for (const double x : {scope.left(), scope.right() - bandWidth}) {
        sketch.fill(rectangle({x, sky.top(), bandWidth, scope.top() - sky.top()}), Fill::solid(line));
        sketch.fill(rectangle({x, scope.bottom(), bandWidth, sky.bottom() - scope.bottom()}), Fill::solid(line));
    }
    sketch.fill(ring(scope.translated(0, 5).adjusted(-1, -1, 1, 1), scopeBorder + 2), Fill::solid(QColor(0, 0, 0, 80)));
    sketch.fill(ring(scope, scopeBorder), Fill::solid(QColor(0x00, 0x00, 0x00)));
    const QRectF lip = scope.adjusted(scopeBorder, scopeBorder, -scopeBorder, -scopeBorder);
    sketch.fill(ring(lip.adjusted(-2.5, -2.5, 2.5, 2.5), 2.5), Fill::solid(QColor(0x3c, 0x3c, 0x58)));
    // Light from above catches the frame's top edge.
    sketch.fill(
        rectangle({scope.left(), scope.top(), scope.width(), 2.5}),
        Fill::vertical(scope.top(), scope.top() + 2.5, {{0, QColor(0x70, 0x70, 0x90)}, {1, QColor(0x10, 0x10, 0x18)}}));
}

// Passes every shape on with the tile's placement on the board added.
class OnBoard final : public Sketch {
public:
    explicit OnBoard(Sketch& board)
        : board_(board)
    {
        tileToBoard_.translate(desktopIconSquare.left(), desktopIconSquare.top());
        tileToBoard_.scale(desktopIconSquare.width() / tile.width(), desktopIconSquare.height() / tile.height());
    }

    void fill(const QPainterPath& shape, const Fill& fill, const QTransform& place) override
    {
        board_.fill(shape, fill, place * tileToBoard_);
    }

private:
    Sketch& board_;
    QTransform tileToBoard_;
};

} // namespace

void sketchDesktopIcon(Sketch& board)
{
    OnBoard sketch(board);
    sketchTile(sketch);
    sketchStars(sketch);
    sketchGalaxy(sketch);
    sketchScope(sketch);
}
