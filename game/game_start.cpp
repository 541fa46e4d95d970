// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"
#include "message_box.h"
#include "random_source.h"
#include "vantorix.h"

// Starting a game: when the window loads, and from the new-game button after a find.

namespace vx {

void VantorixGame::Form_Load()
{
    random_.Randomize();
    state_.GuessCount = 0;
    GuessShow.setCaption(numberText(state_.GuessCount));
    state_.CometHomeLeft = {5280, 0, 2640, 0, 0};
    state_.CometHomeTop = {0, 0, 0, 1680, 3360};
    state_.Searching = "yes";
    putTravelAtSkyCorner();
    drawGalaxy();
    showStartCompass();
}

void VantorixGame::Again_Click()
{
    Again.setVisible(false);
    state_.GuessCount = 0;
    GuessShow.setCaption(numberText(state_.GuessCount));
    state_.Searching = "yes";
    random_.Randomize();
    for (Int16 i = 0; i <= 19; ++i)
        Mag(i).setVisible(false);
    yy.setText("1");
    xx.setText("1");
    Mag000.setTop(Back.Top());
    Mag000.setLeft(Back.Left());
    Mag000.setVisible(true);
    DONEONE.setVisible(false);
    HBar.setTop(Mag000.Top());
    VBar.setLeft(Mag000.Left());
    putTravelAtSkyCorner();
    drawGalaxy();
    showStartCompass();
}

// The scope rests on cell (1, 1), the sky's top-left corner.
void VantorixGame::putTravelAtSkyCorner()
{
    state_.ToLeft = CInt(Back.Left());
    state_.ToTop = CInt(Back.Top());
    state_.FromLeft = CInt(Back.Left());
    state_.FromTop = CInt(Back.Top());
}

// Each coordinate uniform over 1..50; the galaxy may lie anywhere, (1, 1) included.
void VantorixGame::drawGalaxy()
{
    state_.GalaxyX = CInt(Int(random_.Rnd() * Real(50)) + 1);
    state_.GalaxyY = CInt(Int(random_.Rnd() * Real(50)) + 1);
}

} // namespace vx
