// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vantorix-painter: draws every picture of the game window into a folder,
// or a contact sheet of the pictures in a folder into a file: all of them,
// or the lettered ones in every language.
//
//     vantorix-painter <output folder>
//     vantorix-painter --sheet <pictures folder> <sheet file>
//     vantorix-painter --lettering-sheet <pictures folder> <sheet file>

#include "fonts.h"
#include "pictures.h"
#include "sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <map>

namespace {

// The picture in the smallest format that holds it exactly, as its file
// stores it and the game holds it: an 8-bit palette where it has 256 colours
// or fewer, each opaque or wholly see-through (these first, so that the
// palette's transparency is short); 24-bit where it has more and all are
// opaque. A picture that is opaque keeps no alpha channel. Any other as
// painted.
QImage compact(const QImage& painted)
{
    if (painted.depth() < 32) {
        return painted;
    }
    const QImage argb = painted.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, uchar> colours;
    bool opaque = true;
    bool partlySeeThrough = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            opaque = opaque && alpha == 255;
            partlySeeThrough = partlySeeThrough || (alpha != 0 && alpha != 255);
            if (colours.size() <= 256) {
                colours.emplace(line[x], 0);
            }
        }
    }
    if (colours.size() <= 256 && !partlySeeThrough) {
        QList<QRgb> table;
        for (auto& [colour, index] : colours) {
            index = static_cast<uchar>(table.size());
            table << colour;
        }
        QImage indexed(argb.size(), QImage::Format_Indexed8);
        indexed.setColorTable(table);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uchar* out = indexed.scanLine(y);
            for (int x = 0; x < argb.width(); ++x) {
                out[x] = colours.at(in[x]);
            }
        }
        return indexed;
    }
    return opaque ? argb.convertToFormat(QImage::Format_RGB32) : painted;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    hideSystemFonts();
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && (arguments.at(1) == "--sheet" || arguments.at(1) == "--lettering-sheet")) {
        const auto rows =
            arguments.at(1) == "--sheet" ? std::vector<QStringList>{sheetPictureNames()} : letteringSheetRows();
        if (!paintSheet(arguments.at(2), rows).save(arguments.at(3), "PNG")) {
            std::fprintf(stderr, "vantorix-painter: cannot write %s\n", qPrintable(arguments.at(3)));
            return 1;
        }
        return 0;
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr,
                     "usage: vantorix-painter <output folder>\n"
                     "       vantorix-painter --sheet <pictures folder> <sheet file>\n"
                     "       vantorix-painter --lettering-sheet <pictures folder> <sheet file>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "vantorix-painter: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const auto pathFor = [&](const QString& fileName) {
        const QString path = folder.filePath(fileName);
        QDir().mkpath(QFileInfo(path).path());
        return path;
    };
    for (const Picture& picture : paintAll()) {
        const QString path = pathFor(picture.fileName);
        if (!compact(picture.image).save(path, "PNG")) {
            std::fprintf(stderr, "vantorix-painter: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    for (const IconFile& icon : allIconFiles()) {
        QFile file(pathFor(icon.fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(icon.contents) != icon.contents.size()) {
            std::fprintf(stderr, "vantorix-painter: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
