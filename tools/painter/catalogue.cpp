#include "pictures.h"

std::vector<Picture> paintAll()
{
    std::vector<Picture> pictures{
        {"back.png", paintSky()},
        {"scope.png", paintScopePanel()},
        {"hbar.png", paintHorizontalBand()},
        {"vbar.png", paintVerticalBand()},
        {"compass_up.png", paintCompass(Heading::Up)},
        {"compass_upright.png", paintCompass(Heading::UpRight)},
        {"compass_right.png", paintCompass(Heading::Right)},
        {"compass_downright.png", paintCompass(Heading::DownRight)},
        {"compass_down.png", paintCompass(Heading::Down)},
        {"compass_downleft.png", paintCompass(Heading::DownLeft)},
        {"compass_left.png", paintCompass(Heading::Left)},
        {"compass_upleft.png", paintCompass(Heading::UpLeft)},
        {"compass_good.png", paintCompassGood()},
        {"doneone.png", paintWinBanner()},
        {"comet.png", paintComet()},
        {"title.png", paintTitle()},
        {"again.png", paintAgainButton()},
        {"gogo.png", paintGoButton()},
        {"icon16.png", paintIcon(16)},
        {"icon32.png", paintIcon(32)},
        {"icon32_mono.png", paintMonoIcon()},
    };
    for (int index = 0; index < viewCount; ++index) {
        pictures.push_back({QString("view%1.png").arg(index, 2, 10, QChar('0')), paintView(index)});
    }
    return pictures;
}
