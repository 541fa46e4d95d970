// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run_time_error.h"

#include <functional>
#include <vector>

namespace vx {

// Runs the event procedures, one at a time, each to its end.
//
// A run-time error that escapes a procedure goes to the fatal handler, which
// reports it and ends the program; from then on no procedure runs again.
// While a modal box is open (see ModalScope) timer ticks are dropped, so a
// tick never starts in the middle of the procedure that opened the box.
class Dispatcher {
public:
    using FatalHandler = std::function<void(const RunTimeError&)>;

    explicit Dispatcher(FatalHandler onFatal);

    // The load event or a click.
    void run(const std::function<void()>& procedure);
    // A timer tick; dropped while a modal box is open.
    void tick(const std::function<void()>& procedure);

    // Runs before every procedure, so observers see the window as the
    // player left it.
    void beforeEach(std::function<void()> observer);
    // Runs after every procedure that ran to its end, so observers see the
    // window as the procedure left it rather than each step on the way.
    void afterEach(std::function<void()> observer);

    bool ended() const { return ended_; }
    bool modalOpen() const { return modalDepth_ > 0; }

    // Holds timer ticks back for as long as it lives.
    class ModalScope {
    public:
        explicit ModalScope(Dispatcher& dispatcher);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

    private:
        Dispatcher& dispatcher_;
    };

private:
    FatalHandler onFatal_;
    std::vector<std::function<void()>> before_;
    std::vector<std::function<void()>> after_;
    int modalDepth_ = 0;
    bool ended_ = false;
};

} // namespace vx
