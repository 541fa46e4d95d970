// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace vx {

class Dispatcher;
class Form;

// What a screen reader hears of the game beyond its controls, read off the
// window as the player sees it, after every procedure:
// - the status bar holds where the compass points, the guess, the cell the
//   scope went to and what it shows there (or that it is on its way), and
//   after a find, the find and where Play again waits;
// - each arrival is said once in the same words, the direction first;
// - a new game is said once, with what the boxes hold and how to replace it,
//   and the controls' help is heard once more;
// - the warning box also says which box became what.
class VantorixNarrator {
public:
    VantorixNarrator(Form& form, Dispatcher& dispatcher);

    // Which box became what, for the warning box; empty when none did.
    QString corrections() const;

private:
    void remember();
    void narrate();
    QString status() const;

    Form& form_;
    QString typedColumn_, typedRow_; // as the player left them
    bool started_ = false;
    bool scopeShown_ = false;
    bool found_ = false;
};

} // namespace vx
