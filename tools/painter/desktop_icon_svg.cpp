// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon as SVG text, for desktops that draw icons at any size.
// Only plain paths and gradients, so that every SVG renderer of the desktops
// (including the small SVG Tiny ones) shows it alike.
#include "desktop_icon_sketch.h"
#include "pictures.h"

#include <QRegularExpression>
#include <QString>

namespace {

// Two decimals place a point to a hundredth of a board unit; a transform's
// factors multiply whole lengths, so they keep four.
QString number(double value, int decimals = 2)
{
    // Fixed decimals first, then trailing zeros and a bare point are cut: 12.50 becomes "12.5" and
    // 3.00 becomes "3". The cut only runs when there is a point, so a whole number like "100"
    // keeps its zeros.
    const QString text = QString::number(value, 'f', decimals);
    QString trimmed = text.contains('.') ? QString(text).remove(QRegularExpression("\\.?0+$")) : text;
    // A small negative such as -0.001 rounds to "-0.00", which trims to "-0".
    return trimmed == "-0" ? QString("0") : trimmed;
}

QString pathData(const QPainterPath& path)
{
    QString data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        const QString point = number(element.x) + ' ' + number(element.y);
        switch (element.type) {
        // A later MoveTo starts a new subpath, so the one before it is closed with Z first. Every
        // subpath ends up closed, which a fill needs anyway.
        case QPainterPath::MoveToElement: data += (data.isEmpty() ? "M" : "ZM") + point; break;
        case QPainterPath::LineToElement: data += 'L' + point; break;
        // A Qt curve is one CurveTo element followed by two CurveToData elements. This gives "C x1
        // y1 x2 y2 x y".
        case QPainterPath::CurveToElement: data += 'C' + point; break;
        case QPainterPath::CurveToDataElement: data += ' ' + point; break;
        }
    }
    return data + 'Z';
}

// The hex name carries no alpha; callers write opacity as a separate attribute.
QString colourOf(const QColor& colour) { return colour.name(QColor::HexRgb); }

class SvgSketch final : public Sketch {
public:
    void fill(const QPainterPath& shape, const Fill& fill, const QTransform& place) override
    {
        QString paint;
        if (fill.kind == Fill::Kind::Solid) {
            const QColor colour = fill.stops.front().colour;
            paint = QString("fill=\"%1\"").arg(colourOf(colour));
            if (colour.alpha() != 255) {
                paint += QString(" fill-opacity=\"%1\"").arg(number(colour.alphaF()));
            }
        } else {
            // Each gradient gets its own definition and a fresh id: g1, g2 and so on. No gradient
            // is reused between shapes.
            const QString id = QString("g%1").arg(++gradients_);
            body_ += "<defs>";
            if (fill.kind == Fill::Kind::Vertical) {
                // userSpaceOnUse places the gradient in the path's own coordinates, so the path's
                // transform moves it with the shape. This matches the rule in Fill.
                body_ += QString("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%2\" "
                                 "x2=\"0\" y2=\"%3\">")
                             .arg(id, number(fill.top), number(fill.bottom));
            } else {
                // The focal point is set to the centre, so the gradient is round rather than
                // offset.
                body_ += QString("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                                 "r=\"%4\" fx=\"%2\" fy=\"%3\">")
                             .arg(id, number(fill.centre.x()), number(fill.centre.y()), number(fill.radius));
            }
            for (const GradientStop& stop : fill.stops) {
                body_ += QString("<stop offset=\"%1\" stop-color=\"%2\"").arg(number(stop.at), colourOf(stop.colour));
                if (stop.colour.alpha() != 255) {
                    body_ += QString(" stop-opacity=\"%1\"").arg(number(stop.colour.alphaF()));
                }
                body_ += "/>";
            }
            body_ += fill.kind == Fill::Kind::Vertical ? "</linearGradient>" : "</radialGradient>";
            body_ += "</defs>\n";
            paint = QString("fill=\"url(#%1)\"").arg(id);
        }
        body_ += QString("<path d=\"%1\" %2").arg(pathData(shape), paint);
        // The SVG default is nonzero, which matches Qt's WindingFill. Only Qt's OddEvenFill needs
        // stating.
        if (shape.fillRule() == Qt::OddEvenFill) {
            body_ += " fill-rule=\"evenodd\"";
        }
        if (!place.isIdentity()) {
            // Qt maps x' = m11·x + m21·y + dx, which is the same order as SVG's matrix(a b c d e
            // f).
            body_ += QString(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
                         .arg(number(place.m11(), 4), number(place.m12(), 4), number(place.m21(), 4),
                              number(place.m22(), 4), number(place.dx(), 4), number(place.dy(), 4));
        }
        body_ += "/>\n";
    }

    QString body() const { return body_; }

private:
    QString body_;
    int gradients_ = 0;
};

} // namespace

QByteArray desktopIconSvg()
{
    SvgSketch sketch;
    sketchDesktopIcon(sketch);
    const QString board = number(desktopIconBoard);
    // The viewBox is the board, so one board unit is one SVG unit. The two-argument arg fills %1
    // and %2 in one pass, so a % in the body is never substituted.
    const QString svg = QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!-- SPDX-FileCopyrightText: 2026 The Vantorix developers -->\n"
                                "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                                "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%1\" "
                                "viewBox=\"0 0 %1 %1\">\n"
                                "<title>Vantorix</title>\n%2</svg>\n")
                            .arg(board, sketch.body());
    return svg.toUtf8();
}
