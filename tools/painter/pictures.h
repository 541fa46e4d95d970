// Every picture of the game window, one function each.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

inline constexpr int viewCount = 20;
inline constexpr int viewSize = 60;

QImage paintSky();
QImage paintScopePanel();
QImage paintView(int index);
QImage paintHorizontalBand();
QImage paintVerticalBand();

enum class Heading { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };
QImage paintCompass(Heading heading);
QImage paintCompassGood();

QImage paintWinBanner();
QImage paintTitle();
QImage paintAgainButton();
QImage paintGoButton();
QImage paintComet();

QImage paintIcon(int size);
QImage paintMonoIcon();

struct Picture {
    QString fileName;
    QImage image;
};

// All pictures with the names of their files.
std::vector<Picture> paintAll();
