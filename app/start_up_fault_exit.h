// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "held_standard_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QTranslator;

namespace vx {

// Held while the application object starts Qt's platform plugin, which opens
// the display. Qt reports a fault there with a fatal message and then aborts,
// which dumps core. While this guard lives, a fatal message instead ends the
// program with status 1: in one plain line when no display could be opened,
// and otherwise with Qt's own account of the fault (the list of platform
// plugins there are included) and one line of ours on what to check.
// Meanwhile everything written to the standard error stream is held back,
// and passed on unchanged once the display is open. Our lines are in the
// language of the catalogue given, loaded before the application object.
class StartUpFaultExit {
public:
    // The command line as given to the application object, which reads
    // -platform and -display from it; the catalogue of the player's language.
    StartUpFaultExit(int argc, char** argv, const QTranslator& catalogue);
    ~StartUpFaultExit();
    StartUpFaultExit(const StartUpFaultExit&) = delete;
    StartUpFaultExit& operator=(const StartUpFaultExit&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // Every platform asked for draws on a display, and none of them answers.
    bool noDisplay() const;
    // The line printed when no display could be opened.
    QString noDisplayExplanation() const;
    // The line printed under Qt's own account of any other fault.
    QString faultExplanation() const;
    // A line in the player's language.
    QString translated(const char* line) const;
    // A setting as the lines name it: "DISPLAY=:0", or that it is unset.
    QString shown(const char* name) const;

    HeldStandardError held_;
    const QTranslator& catalogue_;
    QByteArray platformOption_; // -platform, which takes the place of QT_QPA_PLATFORM
    QByteArray displayOption_;  // -display, which takes the place of DISPLAY
    QtMessageHandler previous_ = nullptr;
    static inline StartUpFaultExit* live_ = nullptr;
};

} // namespace vx
