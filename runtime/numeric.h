// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "int16.h"
#include "real.h"

#include <QString>

namespace vx {

// The number a text begins with, after leading blanks; 0 when it begins with
// anything else. A decimal fraction and an exponent count ("3.7", "1e2").
Real Val(const QString& text);

// The largest whole number not above the argument.
Real Int(Real value);

// Real to 16-bit integer: nearest whole number, halves to even; overflow
// outside -32768..32767.
Int16 CInt(Real value);

// Real to single precision, as a control property holds it; overflow when the
// value is beyond the range of a float.
float CSng(Real value);

// Number to text: whole numbers as plain digits with a leading "-" when
// negative; a single with at most 7 significant digits, a double with at most 15.
QString numberText(Int16 value);
QString numberText(float value);
QString numberText(Real value);

} // namespace vx
