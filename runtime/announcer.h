// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace vx {

class NotificationWidget;

// Says a sentence to a screen reader once, without showing anything on the
// screen: an object of the notification role, named by its last sentence and
// announced as shown each time it has a new one. Screen readers speak such an
// announcement whatever has the focus, and speak it only once.
class Announcer {
public:
    explicit Announcer(QWidget& window);

    void say(const QString& sentence);

private:
    NotificationWidget* widget_; // a child of the window, which owns it
};

} // namespace vx
