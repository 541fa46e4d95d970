// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"
#include "words.h"

#include <functional>

namespace {

// A file name without its ending, and the function that paints the picture at a given scale;
// painting is deferred so paintAll can call it at both scales.
struct WindowPicture {
    QString name;
    std::function<QImage(int scale)> paint;
};

// The pictures that carry words, in the words given.
std::vector<WindowPicture> letteredPictures(const PictureWords& words)
{
    // [=] copies the words into each function, so the functions stay usable after the words passed
    // in are gone.
    return {
        {"scope", [=](int scale) { return paintScopePanel(words.seeking, scale); }},
        {"doneone", [=](int scale) { return paintWinBanner(words.greatJob, words.youFoundIt, scale); }},
        {"again", [=](int scale) { return paintAgainButton(words.playAgain, scale); }},
        {"gogo", [=](int scale) { return paintGoButton(words.go, scale); }},
    };
}

// The fixed pictures, the lettered ones in English, the eight compass headings and every view, all
// named for the top folder.
std::vector<WindowPicture> windowPictures()
{
    std::vector<WindowPicture> pictures{
        {"back", paintSky},          {"hbar", paintHorizontalBand},
        {"vbar", paintVerticalBand}, {"compass_good", paintCompassGood},
        {"comet", paintComet},       {"title", paintTitle},
    };
    // The English lettered pictures sit at the top level with no language folder, unlike those
    // paintAll adds for the catalogue languages.
    for (WindowPicture& lettered : letteredPictures(englishWords())) {
        pictures.push_back(std::move(lettered));
    }
    const std::pair<const char*, Heading> headings[] = {
        {"up", Heading::Up},       {"upright", Heading::UpRight},
        {"right", Heading::Right}, {"downright", Heading::DownRight},
        {"down", Heading::Down},   {"downleft", Heading::DownLeft},
        {"left", Heading::Left},   {"upleft", Heading::UpLeft},
    };
    for (const auto& [name, heading] : headings) {
        // Names such as "compass_upright".
        pictures.push_back({QString("compass_") + name, [heading](int scale) { return paintCompass(heading, scale); }});
    }
    for (int index = 0; index < viewCount; ++index) {
        pictures.push_back(
            {QString("view%1").arg(index, 2, 10, QChar('0')), [index](int scale) { return paintView(index, scale); }});
    }
    return pictures;
}

} // namespace

// Each window picture at scale 1 and, as "<name>@2x.png", at scale 2; the
// lettered ones again in each language of the catalogues; the
// program icon in the classic colours, and in full colour at the desktop's
// icon sizes in the folder hicolor.
std::vector<Picture> paintAll()
{
    std::vector<Picture> pictures;
    // Every picture is painted twice, once per scale; the scale-2 file takes the "@2x" ending.
    for (const WindowPicture& picture : windowPictures()) {
        pictures.push_back({picture.name + ".png", picture.paint(1)});
        pictures.push_back({picture.name + "@2x.png", picture.paint(2)});
    }
    for (const QString& language : catalogueLanguages()) {
        for (const WindowPicture& picture : letteredPictures(wordsIn(language))) {
            pictures.push_back({language + "/" + picture.name + ".png", picture.paint(1)});
            pictures.push_back({language + "/" + picture.name + "@2x.png", picture.paint(2)});
        }
    }
    pictures.push_back({"icon16.png", paintIcon(16)});
    pictures.push_back({"icon32.png", paintIcon(32)});
    pictures.push_back({"icon32_mono.png", paintMonoIcon()});
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        pictures.push_back({QString("hicolor/icon-%1.png").arg(size), paintFullColourIcon(size)});
    }
    return pictures;
}

std::vector<IconFile> allIconFiles()
{
    std::vector<QImage> fullColour;
    // One full-colour icon for each size in icnsSizes, in that order, for the icns file.
    for (const int size : icnsSizes) {
        fullColour.push_back(paintFullColourIcon(size));
    }
    return {
        {"vantorix.ico", icoFile({paintMonoIcon(), paintIcon(32), paintIcon(16)})},
        {"vantorix.icns", icnsFile(fullColour)},
        {"hicolor/icon-scalable.svg", desktopIconSvg()},
    };
}
