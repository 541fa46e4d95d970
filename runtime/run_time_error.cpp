// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_time_error.h"

#include <QCoreApplication>

namespace vx {

RunTimeError::RunTimeError(int number, const char* description)
    : number_(number)
    , description_(description)
    , what_(QStringLiteral("Run-time error '%1': %2").arg(number).arg(QLatin1String(description)).toStdString())
{
}

QString RunTimeError::description() const { return QCoreApplication::translate("Run-time error", description_); }

RunTimeError RunTimeError::overflow()
{
    //: An error's description, under its number in the box that reports it:
    //: a number grew too large for where the program keeps it.
    return {6, QT_TRANSLATE_NOOP("Run-time error", "Overflow")};
}

RunTimeError RunTimeError::subscriptOutOfRange()
{
    //: An error's description, under its number in the box that reports it:
    //: the program asked for a member of a list that the list does not have.
    return {9, QT_TRANSLATE_NOOP("Run-time error", "Subscript out of range")};
}

RunTimeError RunTimeError::divisionByZero()
{
    //: An error's description, under its number in the box that reports it.
    return {11, QT_TRANSLATE_NOOP("Run-time error", "Division by zero")};
}

} // namespace vx
