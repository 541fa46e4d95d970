// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "no_display_exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vx {

// The handler is a static function and can reach only static state, so the held messages and the
// previous handler are static members.
NoDisplayExit::NoDisplayExit() { previous_ = qInstallMessageHandler(&NoDisplayExit::handle); }

NoDisplayExit::~NoDisplayExit()
{
    // The previous handler is restored first, so the replayed messages go to it rather than back
    // into held_.
    qInstallMessageHandler(previous_);
    for (const Held& message : std::as_const(held_)) {
        // Only the category is kept; the file, line and function of the original context are not.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous_(message.type, context, message.text);
    }
    held_.clear();
}

QString NoDisplayExit::explanation()
{
    const auto shown = [](const char* name) {
        const QByteArray value = qgetenv(name);
        // qgetenv gives an empty value both when the variable is unset and when it is empty, and
        // both show as "unset". For example, DISPLAY=:0 shows as "DISPLAY=:0".
        return value.isEmpty() ? QStringLiteral("%1 unset").arg(QLatin1String(name))
                               : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
    };
    return QStringLiteral("vantorix: no display could be opened (%1, %2); "
                          "start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY "
                          "to a running X11 or Wayland display")
        .arg(shown("DISPLAY"), shown("WAYLAND_DISPLAY"));
}

void NoDisplayExit::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held_.append({type, QByteArray(context.category), text});
        return;
    }
    // Only the display can fail this early; leave before Qt aborts, without
    // running the destructors of a half-made application.
    std::fprintf(stderr, "%s\n", qPrintable(explanation()));
    std::fflush(stderr);
    // _Exit ends at once with status 1, skipping atexit handlers and static destructors.
    std::_Exit(EXIT_FAILURE);
}

} // namespace vx
