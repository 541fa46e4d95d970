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
        if (!picture.image.save(path, "PNG")) {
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
