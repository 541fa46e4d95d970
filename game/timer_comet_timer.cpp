// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"
#include "vantorix.h"

// A tick of the comet shower: the flying comets move on; one that has left
// the window stops where it is; once all five have left they go home, hidden.

namespace vx {

void VantorixGame::TimerComet_Timer()
{
    for (Int16 i = 0; i <= 4; ++i) {
        if (state_.CometLive[i] == "yes") {
            Comet(i).setLeft(CSng(Real(Comet(i).Left()) + state_.CometDX[i]));
            Comet(i).setTop(CSng(Real(Comet(i).Top()) + state_.CometDY[i]));
        }
        if (hasGone(Comet(i)))
            state_.CometLive[i] = "no";
    }

    Int16 gone = 0;
    for (Int16 i = 0; i <= 4; ++i)
        if (state_.CometLive[i] == "no")
            ++gone;

    if (gone > 4) {
        TimerComet.setEnabled(false);
        for (Int16 i = 0; i <= 4; ++i) {
            Comet(i).setVisible(false);
            Comet(i).setTop(CSng(state_.CometHomeTop[i]));
            Comet(i).setLeft(CSng(state_.CometHomeLeft[i]));
        }
    }
}

// Gone once its left edge lies a comet's width beyond the window's outer
// right edge, or its top edge a comet's height below the outer bottom edge.
// The values pass through text, as numbers shown and read back.
bool VantorixGame::hasGone(Image& comet)
{
    const Real cometWidth = Val(numberText(comet.Width()));
    const Real windowWidth = Val(numberText(Vantorix.Width()));
    const Real cometHeight = Val(numberText(comet.Height()));
    const Real windowHeight = Val(numberText(Vantorix.Height()));
    const Real left = Val(numberText(comet.Left()));
    const Real top = Val(numberText(comet.Top()));
    return Val(numberText(left - cometWidth)) >= windowWidth || Val(numberText(top - cometHeight)) >= windowHeight;
}

} // namespace vx
