// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace vx {

class Dispatcher;

// The one message box the game shows: a prompt and an OK button, the button
// named in the player's language.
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

    // Words a screen reader hears after the prompt, asked for as the box
    // opens; the box shows only the prompt.
    void alsoSay(std::function<QString()> words);

private:
    Dispatcher& dispatcher_;
    QString title_;
    std::function<QString()> alsoSay_;
};

// Shows the box without holding ticks back; for reporting the error that ends
// the program. A screen reader hears the prompt, then alsoHeard.
void showModalMessage(const QString& title, const QString& prompt, const QString& alsoHeard = {});

} // namespace vx
