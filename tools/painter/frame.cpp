#include "frame.h"
#include "pictures.h"

#include <QPainter>

#include <array>
#include <string>

QImage framedCanvas(const FrameStyle &style)
{
    QImage image = opaqueCanvas(viewSize, viewSize, colour::black);
    QPainter painter(&image);
    beginCrisp(painter);
    painter.fillRect(frameEdge, QColor::fromRgb(style.edge));
    painter.fillRect(frameField, QColor::fromRgb(style.field));
    for (const QPoint corner : {frameEdge.topLeft(), frameEdge.topRight(), frameEdge.bottomLeft(),
                                frameEdge.bottomRight()}) {
        painter.fillRect(QRect(corner, QSize(1, 1)), QColor::fromRgb(style.corner));
    }
    return image;
}

namespace {

// Capitals six pixels high, one string per row; '#' is ink.
struct Glyph {
    char letter;
    std::array<const char *, 6> rows;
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

const Glyph &glyphFor(char letter)
{
    for (const Glyph &glyph : busyFont) {
        if (glyph.letter == letter) {
            return glyph;
        }
    }
    return busyFont.back();
}

int glyphWidth(const Glyph &glyph)
{
    return static_cast<int>(std::char_traits<char>::length(glyph.rows[0]));
}

// Writes the word in the pixel capitals, centred on the row y, one blank
// column between letters.
void writeBusyWord(QPainter &painter, const char *word, int centreY, QColor ink)
{
    int width = -1;
    for (const char *c = word; *c; ++c) {
        width += glyphWidth(glyphFor(*c)) + 1;
    }
    int x = (viewSize - width) / 2;
    const int top = centreY - 3;
    for (const char *c = word; *c; ++c) {
        const Glyph &glyph = glyphFor(*c);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; glyph.rows[row][column]; ++column) {
                if (glyph.rows[row][column] == '#') {
                    painter.fillRect(QRect(x + column, top + row, 1, 1), ink);
                }
            }
        }
        x += glyphWidth(glyph) + 1;
    }
}

} // namespace

QImage paintScopePanel()
{
    QImage image = framedCanvas(panelFrame);
    QPainter painter(&image);
    beginCrisp(painter);
    writeBusyWord(painter, "SEEKING. .", viewSize / 2, QColor(0x33, 0x33, 0x33));
    return image;
}
