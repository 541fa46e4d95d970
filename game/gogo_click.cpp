// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"
#include "message_box.h"
#include "vantorix.h"

#include <QCoreApplication>

// Submitting a guess: count it, force both numbers into 1..50 with one
// warning, and send the scope off to the guessed cell.

namespace vx {

namespace {

// One axis of the sky: its extent, the scope's extent, the guessed number
// and the sky's origin. Braced, so they are read in the order written.
struct Axis {
    Real skyExtent;
    Real scopeExtent;
    Real guess;
    Real skyOrigin;
};

// Cell 1 puts the scope's corner on the sky's corner and cell 50 its far edge
// on the sky's far edge: 49 spacings, not 50.
Int16 gridToTwips(const Axis& axis)
{
    const Real spacing = (axis.skyExtent - axis.scopeExtent) / 49;
    return CInt(spacing * (axis.guess - 1) + axis.skyOrigin);
}

} // namespace

void VantorixGame::Gogo_Click()
{
    if (state_.Searching != "yes")
        return;

    // The counter stops at its largest value; the game takes the guess all the same.
    if (state_.GuessCount < Int16(Int16::max))
        state_.GuessCount = state_.GuessCount + 1;
    GuessShow.setCaption(numberText(state_.GuessCount));

    QString inRange = "yes";
    if (Val(yy.Text()) > 50) {
        yy.setText("50");
        inRange = "no";
    }
    if (Val(xx.Text()) > 50) {
        xx.setText("50");
        inRange = "no";
    }
    if (Val(yy.Text()) < 1) {
        yy.setText("1");
        inRange = "no";
    }
    if (Val(xx.Text()) < 1) {
        xx.setText("1");
        inRange = "no";
    }
    //: The warning box after a guess with a number outside 1 to 50; the
    //: boxes then hold the nearest of the two. ("numers" is a typo the
    //: English keeps; it means "numbers".) One line in a message box.
    if (inRange == "no")
        messages_.MsgBox(QCoreApplication::translate("Vantorix", "The numers must be between 1 and 50"));

    state_.FromLeft = state_.ToLeft;
    state_.FromTop = state_.ToTop;
    state_.ToTop = gridToTwips(Axis{Back.Height(), Mag000.Height(), Val(yy.Text()), Back.Top()});
    state_.ToLeft = gridToTwips(Axis{Back.Width(), Mag000.Width(), Val(xx.Text()), Back.Left()});
    state_.TravelStep = 1;
    MoveIt.setEnabled(true);
}

} // namespace vx
