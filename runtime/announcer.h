// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace vx {

class StatusWidget;

// The window's voice for a screen reader; nothing of it is ever drawn.
// - A status bar always holds the state the eye can glance at; a screen
//   reader reads it on demand ("read status bar").
// - Within it, a notification says each new sentence once, whatever has the
//   focus. Sentences said before the window is first active wait for it, so
//   the screen reader's own words for the new window do not cut them off.
class Announcer {
public:
    explicit Announcer(QWidget& window);

    void setStatus(const QString& status);
    void say(const QString& sentence);

    // The status bar, for the window's list of children.
    QWidget& statusBar() const;

private:
    StatusWidget* status_; // a child of the window, which owns it
};

} // namespace vx
