// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace vx::test {

// What a text typed into a box counts as, worked out here on its own terms
// rather than through the runtime: the number the text begins with after
// leading blanks (spaces, tabs and line breaks) - a sign, digits with an optional point
// and more digits, and an optional exponent (e, E, d or D, an optional sign,
// digits) - or 0 when it begins with anything else.
struct TypedNumber {
    double value = 0.0;
    bool overflow = false; // beyond the range of a double: a run-time error in the game

    // A guess outside 1..50 is forced to the nearer bound.
    bool forcedUp() const { return value > 50; }
    bool forcedDown() const { return value < 1; }
    bool forced() const { return forcedUp() || forcedDown(); }
};

inline TypedNumber typedNumber(const QString& text)
{
    // [0-9], not \d: only ASCII digits count.
    static const QRegularExpression number(
        QStringLiteral(R"(^[ \t\n\r]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?))"));
    // Only ASCII takes part in a number; anything else, a lone surrogate
    // included, stands here as a character that stops it.
    QString ascii = text;
    for (QChar& c : ascii)
        if (c.unicode() > 0x7F)
            c = QChar(u'\x7f');
    const QRegularExpressionMatch match = number.match(ascii);
    if (!match.hasMatch())
        return {};
    QByteArray digits = match.captured(1).toLatin1();
    digits.replace('d', 'e').replace('D', 'e');
    // strtod in the "C" locale whatever the process's locale; an underflow
    // reads as zero or the nearest tiny value, an overflow as infinity.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double value = strtod_l(digits.constData(), nullptr, cLocale);
    if (std::isinf(value))
        return {0.0, true};
    return {value, false};
}

// The cell a guess within 1..50 puts the scope on, in twips from the sky's
// origin: cell 1 at the origin, cell 50 a scope's extent short of the far edge.
inline double cellOffset(double cell, double skyExtent, double scopeExtent)
{
    return (cell - 1) * (skyExtent - scopeExtent) / 49;
}

} // namespace vx::test
