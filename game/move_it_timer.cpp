// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"
#include "random_source.h"
#include "vantorix.h"

// A tick of the scope's travel: ten ticks from where the last travel ended to
// the guessed cell, the crosshair following, the compass set from the typed
// guess; the tenth reveals what the scope found there.

namespace vx {

void VantorixGame::MoveIt_Timer()
{
    if (state_.TravelStep <= 10) {
        for (Int16 i = 0; i <= 19; ++i)
            Mag(i).setVisible(false);
        Mag000.setVisible(true);

        const Real share = Real(state_.TravelStep) / 10.0;
        Mag000.setTop(CSng(share * (state_.ToTop - state_.FromTop) + state_.FromTop));
        Mag000.setLeft(CSng(share * (state_.ToLeft - state_.FromLeft) + state_.FromLeft));

        HBar.setTop(Mag000.Top());
        VBar.setLeft(Mag000.Left());

        updateCompass();

        if (state_.TravelStep == 10) {
            state_.ViewIndex = CInt(Int(random_.Rnd() * Real(19)) + 1);
            if (guessIsGalaxy()) {
                state_.ViewIndex = 0;
                DONEONE.setVisible(true);
                Again.setVisible(true);
                state_.Searching = "no";
                TimerComet.setEnabled(true);
                for (Int16 i = 0; i <= 4; ++i) {
                    state_.CometDX[i] = CInt(Int(random_.Rnd() * Real(451)) + 50);
                    state_.CometDY[i] = CInt(Int(random_.Rnd() * Real(451)) + 50);
                    state_.CometLive[i] = "yes";
                }
                for (Int16 i = 0; i <= 4; ++i)
                    Comet(i).setVisible(true);
            }
            Mag(state_.ViewIndex).setVisible(true);
            Mag(state_.ViewIndex).setTop(CSng(state_.ToTop));
            Mag(state_.ViewIndex).setLeft(CSng(state_.ToLeft));
            Mag000.setVisible(false);
            MoveIt.setEnabled(false);
        }
    }
    state_.TravelStep = state_.TravelStep + 1;
}

} // namespace vx
