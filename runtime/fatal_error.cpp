// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fatal_error.h"

#include "message_box.h"

#include <QApplication>

namespace vx {

void reportAndQuit(const RunTimeError& error)
{
    showModalMessage(QApplication::applicationName(),
                     QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(error.description()));
    QApplication::exit(1);
}

} // namespace vx
