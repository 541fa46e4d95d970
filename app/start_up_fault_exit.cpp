// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up_fault_exit.h"

#include "display_probe.h"

#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx {

namespace {

// The value after one of the options Qt reads from the command line,
// which it also takes with two dashes ("--platform xcb").
QByteArray optionValue(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, option) == 0)
            return argv[i + 1];
    }
    return {};
}

void printLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

} // namespace

StartUpFaultExit::StartUpFaultExit(int argc, char** argv, const QTranslator& catalogue)
    : catalogue_(catalogue)
    , platformOption_(optionValue(argc, argv, "-platform"))
    , displayOption_(optionValue(argc, argv, "-display"))
{
    live_ = this;
    previous_ = qInstallMessageHandler(&StartUpFaultExit::handle);
}

StartUpFaultExit::~StartUpFaultExit()
{
    qInstallMessageHandler(previous_);
    live_ = nullptr;
}

bool StartUpFaultExit::noDisplay() const
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray asked = platformOption_.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption_;
    // Asked for nothing, Qt tries X11, or Wayland first in a Wayland session.
    QStringList platforms{QStringLiteral("xcb"), QStringLiteral("wayland")};
    if (!asked.isEmpty()) {
        // "wayland;xcb" is a list to try in turn; "xcb:option" passes options.
        platforms.clear();
        for (const QString& entry : QString::fromLocal8Bit(asked).split(u';', Qt::SkipEmptyParts))
            platforms.append(entry.section(u':', 0, 0).trimmed().toLower());
    }
    for (const QString& platform : std::as_const(platforms)) {
        if (platform == QLatin1String("xcb")) {
            if (x11DisplayAnswers(displayOption_))
                return false;
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            if (waylandDisplayAnswers())
                return false;
        } else {
            return false; // a platform without a display failed for a reason of its own
        }
    }
    return true;
#else
    return false; // Windows and macOS always have their display
#endif
}

// The application object, which installs catalogues, is not there yet: the
// catalogue is asked directly.
QString StartUpFaultExit::translated(const char* line) const
{
    const QString words = catalogue_.translate("Start-up", line);
    return words.isEmpty() ? QString::fromUtf8(line) : words;
}

QString StartUpFaultExit::shown(const char* name) const
{
    const QByteArray value = qgetenv(name);
    //: In the lines below: a setting that is not set at all, as in
    //: "DISPLAY unset"; %1 is the setting's name.
    return value.isEmpty() ? translated(QT_TRANSLATE_NOOP("Start-up", "%1 unset")).arg(QLatin1String(name))
                           : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(value));
}

QString StartUpFaultExit::noDisplayExplanation() const
{
    //: One line on the terminal when the game is started where no display
    //: answers: %1 and %2 say what DISPLAY and WAYLAND_DISPLAY are set to
    //: ("DISPLAY unset", "WAYLAND_DISPLAY=wayland-0"). DISPLAY,
    //: WAYLAND_DISPLAY, X11 and Wayland are names; "vantorix:" stays.
    return translated(QT_TRANSLATE_NOOP("Start-up",
                                        "vantorix: no display could be opened (%1, %2); "
                                        "start it from a desktop session, or set DISPLAY or "
                                        "WAYLAND_DISPLAY to a running X11 or Wayland display"))
        .arg(shown("DISPLAY"), shown("WAYLAND_DISPLAY"));
}

QString StartUpFaultExit::faultExplanation() const
{
    const QString asked = platformOption_.isEmpty()
        ? shown("QT_QPA_PLATFORM")
        : QStringLiteral("-platform %1").arg(QString::fromLocal8Bit(platformOption_));
    //: One line on the terminal, under Qt's own account (in English) of why
    //: its platform plugin did not start: %1 says which plugin was asked for
    //: ("QT_QPA_PLATFORM=xcb"). QT_DEBUG_PLUGINS=1 is a setting; "vantorix:" stays.
    return translated(QT_TRANSLATE_NOOP("Start-up",
                                        "vantorix: Qt could not start its platform plugin (%1); check "
                                        "the plugin asked for against those Qt lists above, and that "
                                        "the libraries it needs are installed (QT_DEBUG_PLUGINS=1 "
                                        "names a missing one)"))
        .arg(asked);
}

void StartUpFaultExit::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartUpFaultExit& guard = *live_;
    if (type != QtFatalMsg) {
        guard.previous_(type, context, text); // held back with the rest, in order
        return;
    }
    // Qt aborts after a fatal message; leave before that, without running the
    // destructors of a half-made application.
    const QByteArray before = guard.held_.held();
    // Asking the displays may write to the stream too (libwayland does when
    // XDG_RUNTIME_DIR is unset); that is no part of the account.
    const bool noDisplay = guard.noDisplay();
    guard.held_.giveBack();
    if (noDisplay) {
        printLine(guard.noDisplayExplanation());
    } else {
        std::fwrite(before.constData(), 1, size_t(before.size()), stderr);
        guard.previous_(type, context, text);
        printLine(guard.faultExplanation());
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace vx
