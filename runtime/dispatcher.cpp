// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatcher.h"

#include <utility>

namespace vx {

Dispatcher::Dispatcher(FatalHandler onFatal)
    : onFatal_(std::move(onFatal))
{
}

void Dispatcher::run(const std::function<void()>& procedure)
{
    // Once ended, not even the observers run.
    if (ended_)
        return;
    for (const auto& observer : before_)
        observer();
    try {
        procedure();
    } catch (const RunTimeError& error) {
        // Set before the handler, so that anything dispatched while the report is showing returns
        // at once. The scope drops ticks in the meantime, and the after-observers are skipped for
        // the failed procedure.
        ended_ = true;
        ModalScope reporting(*this);
        onFatal_(error);
        return;
    }
    for (const auto& observer : after_)
        observer();
}

void Dispatcher::beforeEach(std::function<void()> observer) { before_.push_back(std::move(observer)); }

void Dispatcher::afterEach(std::function<void()> observer) { after_.push_back(std::move(observer)); }

void Dispatcher::tick(const std::function<void()>& procedure)
{
    if (modalOpen())
        return;
    run(procedure);
}

Dispatcher::ModalScope::ModalScope(Dispatcher& dispatcher)
    : dispatcher_(dispatcher)
{
    // A counter rather than a flag, so nested scopes stack, and ticks resume only when the
    // outermost scope ends.
    ++dispatcher_.modalDepth_;
}

Dispatcher::ModalScope::~ModalScope() { --dispatcher_.modalDepth_; }

} // namespace vx
