// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"
#include "vantorix.h"

namespace vx {

// Looks up, by name, each control the game uses, once; Mag and Comet are fetched with images() as
// collections, the rest as single controls.
VantorixControls::VantorixControls(Form& form)
    : Vantorix(form)
    , Back(form.image("Back"))
    , Mag000(form.image("Mag000"))
    , Mag(form.images("Mag"))
    , Comet(form.images("Comet"))
    , HBar(form.image("HBar"))
    , VBar(form.image("VBar"))
    , UP(form.image("UP"))
    , UPLEFT(form.image("UPLEFT"))
    , UPRIGHT(form.image("UPRIGHT"))
    , LEFTY(form.image("LEFTY"))
    , RIGHT(form.image("RIGHT"))
    , DOWNLEFT(form.image("DOWNLEFT"))
    , DOWNRIGHT(form.image("DOWNRIGHT"))
    , DOWN(form.image("DOWN"))
    , GOOD(form.image("GOOD"))
    , DONEONE(form.image("DONEONE"))
    , xx(form.textBox("xx"))
    , yy(form.textBox("yy"))
    , GuessShow(form.label("GuessShow"))
    , Gogo(form.button("Gogo"))
    , Again(form.button("Again"))
    , MoveIt(form.timer("MoveIt"))
    , TimerComet(form.timer("TimerComet"))
{
}

// The base binds every control before this body runs, so the handlers below are wired to controls
// already found.
VantorixGame::VantorixGame(Form& form, RandomSource& random, MessageBoxService& messages)
    : VantorixControls(form)
    , random_(random)
    , messages_(messages)
{
    // Each handler captures this, so a click or tick calls back into this game object.
    Gogo.onClick([this] { Gogo_Click(); });
    Again.onClick([this] { Again_Click(); });
    // The game_screens tool stops these timers and calls MoveIt_Timer and TimerComet_Timer
    // directly, so neither handler may rely on the clock.
    MoveIt.onTick([this] { MoveIt_Timer(); });
    TimerComet.onTick([this] { TimerComet_Timer(); });
}

} // namespace vx
