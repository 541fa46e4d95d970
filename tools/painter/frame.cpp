// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame.h"
#include "pictures.h"

#include <QPainter>

#include <array>
#include <string>

QImage framedCanvas(const FrameStyle& style, int scale)
{
    QImage image = opaqueCanvas(viewSize, viewSize, colour::black, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    painter.fillRect(frameEdge, QColor::fromRgb(style.edge));
    painter.fillRect(frameField, QColor::fromRgb(style.field));
    for (const QPoint corner :
         {frameEdge.topLeft(), frameEdge.topRight(), frameEdge.bottomLeft(), frameEdge.bottomRight()}) {
        painter.fillRect(QRect(corner, QSize(1, 1)), QColor::fromRgb(style.corner));
    }
    return image;
}

namespace {

// Capitals six pixels high, one string per row; '#' is ink.
struct Glyph {
    char letter;
    std::array<const char*, 6> rows;
};

constexpr std::array<Glyph, 8> busyFont{{
    {'S', {".###", "#...", ".##.", "...#", "...#", "###."}},
    {'E', {"####", "#...", "###.", "#...", "#...", "####"}},
    {'K', {"#..#", "#.#.", "##..", "##..", "#.#.", "#..#"}},
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#"}},
    {'G', {".###", "#...", "#...", "#.##", "#..#", ".###"}},
    {'.', {".", ".", ".", ".", ".", "#"}},
    {' ', {".", ".", ".", ".", ".", "."}},
}};

const Glyph& glyphFor(char letter)
{
    for (const Glyph& glyph : busyFont) {
        if (glyph.letter == letter) {
            return glyph;
        }
    }
    return busyFont.back();
}

int glyphWidth(const Glyph& glyph) { return static_cast<int>(std::char_traits<char>::length(glyph.rows[0])); }

// The box the word takes in the pixel capitals, centred on the row y, one
// blank column between letters.
QRect busyWordBox(const char* word, int centreY)
{
    int width = -1;
    for (const char* c = word; *c; ++c) {
        width += glyphWidth(glyphFor(*c)) + 1;
    }
    return {(viewSize - width) / 2, centreY - 3, width, 6};
}

void writeInPixelCapitals(QPainter& painter, const char* word, QPoint at, QColor ink)
{
    for (const char* c = word; *c; ++c) {
        const Glyph& glyph = glyphFor(*c);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; glyph.rows[row][column]; ++column) {
                if (glyph.rows[row][column] == '#') {
                    painter.fillRect(QRect(at.x() + column, at.y() + row, 1, 1), ink);
                }
            }
        }
        at.rx() += glyphWidth(glyph) + 1;
    }
}

} // namespace

QImage paintScopePanel(int scale)
{
    QImage image = framedCanvas(panelFrame, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    beginCrisp(painter);
    const char* word = "SEEKING. .";
    const QRect box = busyWordBox(word, viewSize / 2);
    const QColor ink(0x33, 0x33, 0x33);
    // The same pixel capitals at every scale: on finer pixels each letter
    // pixel is a block, as on an instrument's display.
    writeInPixelCapitals(painter, word, box.topLeft(), ink);
    return image;
}
