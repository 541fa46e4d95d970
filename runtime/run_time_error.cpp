// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_time_error.h"

#include <utility>

namespace vx {

RunTimeError::RunTimeError(int number, QString description)
    : number_(number)
    , description_(std::move(description))
    , what_(QStringLiteral("Run-time error '%1': %2").arg(number).arg(description_).toStdString())
{
}

RunTimeError RunTimeError::overflow() { return {6, QStringLiteral("Overflow")}; }
RunTimeError RunTimeError::subscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
RunTimeError RunTimeError::divisionByZero() { return {11, QStringLiteral("Division by zero")}; }

} // namespace vx
