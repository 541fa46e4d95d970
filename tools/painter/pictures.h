// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture of the game window, one function each. Window pictures are
// drawn at a scale: 1 for ordinary screens, 2 for screens with twice the
// pixel density (the same picture, each picture pixel 2 x 2 image pixels).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

inline constexpr int viewCount = 20;
inline constexpr int viewSize = 60;

QImage paintSky(int scale);
// The scope panel with its caption while the scope searches.
QImage paintScopePanel(const QString& busyWord, int scale);
QImage paintView(int index, int scale);
QImage paintHorizontalBand(int scale);
QImage paintVerticalBand(int scale);

enum class Heading { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
QImage paintCompass(Heading heading, int scale);
QImage paintCompassGood(int scale);

// The banner of a find: the cheer rising in script, the second line below it.
QImage paintWinBanner(const QString& cheer, const QString& found, int scale);
QImage paintTitle(int scale);
// The faces of the two picture buttons; the again button's words may hold
// a line break.
QImage paintAgainButton(const QString& words, int scale);
QImage paintGoButton(const QString& word, int scale);
QImage paintComet(int scale);

// The program icon of the window: in the sixteen classic colours at 16 or
// 32 pixels, and in two colours at 32.
QImage paintIcon(int size);
QImage paintMonoIcon();

// The desktop's icon for the game (menus, docks, software centres): in full
// colour with a clear surround at any size, and as SVG text.
QImage paintFullColourIcon(int size);
QByteArray desktopIconSvg();

// Icon files holding several images: a Windows .ico of indexed images and a
// macOS .icns of full-colour ones (icnsSizes, smallest first).
QByteArray icoFile(const std::vector<QImage>& images);
inline constexpr int icnsSizes[] = {16, 32, 64, 128, 256, 512};
QByteArray icnsFile(const std::vector<QImage>& images);

struct Picture {
    QString fileName; // may lie in a subfolder
    QImage image;
};

struct IconFile {
    QString fileName;
    QByteArray contents;
};

// All pictures with the names of their files: the lettered ones in English
// and, in a subfolder named for the language (e.g. "de/gogo.png"), in every
// language of the catalogues.
std::vector<Picture> paintAll();

// The icon files: the .ico and .icns made from the icon pictures, and the
// desktop icon as SVG.
std::vector<IconFile> allIconFiles();
