// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace vx {

class Dispatcher;

// The one message box the game shows: a prompt and an OK button.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Returns when the player has closed the box.
    virtual void MsgBox(const QString& prompt) = 0;
};

// A modal box titled with the program's name. Timer ticks wait while it is open.
class ModalMessageBox final : public MessageBoxService {
public:
    ModalMessageBox(Dispatcher& dispatcher, QString title);
    void MsgBox(const QString& prompt) override;

private:
    Dispatcher& dispatcher_;
    QString title_;
};

// Shows the box without holding ticks back; for reporting the error that ends the program.
void showModalMessage(const QString& title, const QString& prompt);

} // namespace vx
