// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fatal_error.h"

#include "message_box.h"

#include <QApplication>

namespace vx {

void reportAndQuit(const RunTimeError& error)
{
    //: The box that reports an error in the program before it ends: the
    //: error's number, then its description (e.g. "Overflow") below it.
    const QString text = QCoreApplication::translate("Run-time error", "Run-time error '%1':\n\n%2");
    showModalMessage(QApplication::applicationName(), text.arg(error.number()).arg(error.description()));
    QApplication::exit(1);
}

} // namespace vx
