// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "game_state.h"
#include "numeric.h"

namespace vx {

class Form;
class MessageBoxService;
class RandomSource;

// The window's controls that the game reads and writes, by their names.
struct VantorixControls {
    explicit VantorixControls(Form& form);

    Form& Vantorix;
    Image& Back;
    Image& Mag000;
    ControlArray<Image>& Mag;
    ControlArray<Image>& Comet;
    Image& HBar;
    Image& VBar;
    Image& UP;
    Image& UPLEFT;
    Image& UPRIGHT;
    Image& LEFTY;
    Image& RIGHT;
    Image& DOWNLEFT;
    Image& DOWNRIGHT;
    Image& DOWN;
    Image& GOOD;
    Image& DONEONE;
    TextBox& xx;
    TextBox& yy;
    Label& GuessShow;
    CommandButton& Gogo;
    CommandButton& Again;
    Timer& MoveIt;
    Timer& TimerComet;
};

// The game: its state and the five event procedures of the window. Building
// it connects the clicks and ticks to their procedures; Form_Load runs from
// the window's load event.
class VantorixGame : private VantorixControls {
public:
    VantorixGame(Form& form, RandomSource& random, MessageBoxService& messages);

    void Form_Load();
    void Again_Click();
    void Gogo_Click();
    void MoveIt_Timer();
    void TimerComet_Timer();

    GameState& state() { return state_; }

private:
    // Pieces shared by the procedures.
    void drawGalaxy();
    void putTravelAtSkyCorner();
    void hideCompass();
    void showFaceWhere(Image& face, std::partial_ordering row, std::partial_ordering column);
    void showStartCompass();
    void updateCompass();
    bool guessIsGalaxy();
    bool hasGone(Image& comet);

    GameState state_;
    RandomSource& random_;
    MessageBoxService& messages_;
};

} // namespace vx
