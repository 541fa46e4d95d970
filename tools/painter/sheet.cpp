// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet.h"

#include "fonts.h"
#include "words.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int enlargement = 4;
constexpr int gap = 24;         // between pictures and around the sheet
constexpr int labelHeight = 30; // below each picture
constexpr int rowWidth = 3500;  // a row wraps before it grows wider

constexpr QRgb sheetBackground = 0xff1c1c20;
constexpr QRgb labelColour = 0xffd0d0d8;
constexpr QRgb checkLight = 0xffc8c8c8;
constexpr QRgb checkDark = 0xff9c9c9c;

// The icons close the sheet: the window's own, then the desktop's at every size.
const QStringList extraSheetPictures{"icon16.png",          "icon32.png",           "icon32_mono.png",
                                     "hicolor/icon-16.png", "hicolor/icon-32.png",  "hicolor/icon-48.png",
                                     "hicolor/icon-64.png", "hicolor/icon-128.png", "hicolor/icon-256.png"};

struct Tile {
    QString name;
    QImage picture; // already enlarged
    int width;      // of the picture or of its label, whichever is wider
    QPoint at;      // top-left corner of the picture on the sheet
    bool startsRow; // begins a row of its own
};

QImage enlarged(const QImage& picture)
{
    // Each picture pixel becomes a block, so single pixels stay visible.
    return picture.scaled(picture.size() * enlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Fills the rows from left to right, each row as high as its highest tile.
QSize layOut(std::vector<Tile>& tiles)
{
    QPoint at(gap, gap);
    int rowHeight = 0;
    int widest = 0;
    for (Tile& tile : tiles) {
        const QSize size(tile.width, tile.picture.height());
        if (at.x() > gap && (tile.startsRow || at.x() + size.width() + gap > rowWidth)) {
            at = {gap, at.y() + rowHeight + labelHeight + gap};
            rowHeight = 0;
        }
        tile.at = at;
        at.rx() += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
        widest = std::max(widest, at.x());
    }
    return {widest, at.y() + rowHeight + labelHeight + gap};
}

// A checkerboard shows where a picture is see-through.
void paintCheckerboard(QPainter& painter, QRect area)
{
    constexpr int square = 8;
    painter.save();
    painter.setClipRect(area);
    for (int y = area.top(); y <= area.bottom(); y += square) {
        for (int x = area.left(); x <= area.right(); x += square) {
            const bool light = ((x - area.left()) / square + (y - area.top()) / square) % 2 == 0;
            painter.fillRect(QRect(x, y, square, square), QColor::fromRgb(light ? checkLight : checkDark));
        }
    }
    painter.restore();
}

} // namespace

QStringList sheetPictureNames()
{
    QStringList names{"back.png",  "vbar.png", "title.png", "doneone.png",
                      "again.png", "gogo.png", "comet.png", "scope.png"};
    for (int index = 0; index < 20; ++index) {
        names << QString("view%1.png").arg(index, 2, 10, QChar('0'));
    }
    for (const char* heading : {"up", "upright", "right", "downright", "down", "downleft", "left", "upleft", "good"}) {
        names << QString("compass_%1.png").arg(heading);
    }
    names << "hbar.png";
    return names + extraSheetPictures;
}

std::vector<QStringList> letteringSheetRows()
{
    const QStringList lettered{"doneone.png", "again.png", "gogo.png", "scope.png"};
    std::vector<QStringList> rows{lettered};
    for (const QString& language : catalogueLanguages()) {
        QStringList row;
        for (const QString& name : lettered) {
            row << language + "/" + name;
        }
        rows.push_back(row);
    }
    return rows;
}

QImage paintSheet(const QString& folder, const std::vector<QStringList>& rows)
{
    const QFont labelFont = fontOf("Liberation Sans", 20, QFont::Bold);
    std::vector<Tile> tiles;
    for (const QStringList& row : rows) {
        for (qsizetype index = 0; index < row.size(); ++index) {
            const QString& name = row.at(index);
            const QImage picture(QDir(folder).filePath(name));
            if (picture.isNull()) {
                qFatal("cannot read the picture %s", qPrintable(QDir(folder).filePath(name)));
            }
            const QImage big = enlarged(picture.convertToFormat(QImage::Format_ARGB32));
            const int labelWidth = int(std::ceil(lettering(labelFont, {}, name).boundingRect().right()));
            tiles.push_back({name, big, std::max(big.width(), labelWidth), {}, index == 0});
        }
    }
    const QSize size = layOut(tiles);

    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(sheetBackground);
    QPainter painter(&sheet);
    for (const Tile& tile : tiles) {
        const QRect area(tile.at, tile.picture.size());
        if (tile.picture.hasAlphaChannel()) {
            paintCheckerboard(painter, area);
        }
        painter.drawImage(tile.at, tile.picture);

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(labelColour));
        painter.drawPath(lettering(labelFont, QPointF(area.left(), area.bottom() + 1 + 22), tile.name));
        painter.restore();
    }
    return sheet;
}
