// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace vx {

// Held while the application object connects to the display. Qt reports a
// display it cannot open with a fatal message and then aborts, which dumps
// core and tells the player to reinstall. While this guard lives, that fatal
// message instead ends the program with one plain line and status 1.
// Qt's other messages of that moment (its own account of the failed
// connection among them) are held back, and passed on unchanged once the
// display is open.
class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;

private:
    // The line printed when no display could be opened.
    static QString explanation();
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static inline QList<Held> held_;
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace vx
