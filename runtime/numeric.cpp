// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numeric.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace vx {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the longest prefix of text (from start) that reads as a number.
qsizetype numberPrefixEnd(const QString& text, qsizetype start)
{
    qsizetype i = start;
    const auto at = [&](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
    if (at(i) == u'+' || at(i) == u'-')
        ++i;
    qsizetype digits = 0;
    while (isDigit(at(i))) {
        ++i;
        ++digits;
    }
    if (at(i) == u'.') {
        ++i;
        while (isDigit(at(i))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return start;
    qsizetype mantissaEnd = i;
    const QChar e = at(i).toLower();
    if (e == u'e' || e == u'd') {
        qsizetype j = i + 1;
        if (at(j) == u'+' || at(j) == u'-')
            ++j;
        if (isDigit(at(j))) {
            while (isDigit(at(j)))
                ++j;
            return j;
        }
    }
    return mantissaEnd;
}

// Shortest form with at most the given significant digits: plain digits for
// ordinary magnitudes, an exponent ("1.234568E+07") beyond them.
QString generalFormat(double value, int significantDigits)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0.0
    return QString::asprintf("%.*G", significantDigits, value);
}

} // namespace

Real Val(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype end = numberPrefixEnd(text, start);
    if (end == start)
        return 0.0;
    QString number = text.mid(start, end - start);
    number.replace(u'd', u'e').replace(u'D', u'e');
    if (number.endsWith(u'.'))
        number.chop(1);
    if (number.startsWith(u'.') || number.startsWith(QLatin1String("-.")) || number.startsWith(QLatin1String("+.")))
        number.insert(number.indexOf(u'.'), u'0');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok && std::isinf(value))
        throw RunTimeError::overflow();
    if (!ok) // out of range towards zero, e.g. "1e-999"
        return 0.0;
    return value;
}

Real Int(Real value) { return std::floor(value.value()); }

Int16 CInt(Real value)
{
    const double rounded = std::nearbyint(value.value()); // default rounding: to nearest, ties to even
    if (rounded < Int16::min || rounded > Int16::max)
        throw RunTimeError::overflow();
    return Int16::from(static_cast<long long>(rounded));
}

float CSng(Real value)
{
    const double v = value.value();
    if (std::abs(v) > std::numeric_limits<float>::max())
        throw RunTimeError::overflow();
    return static_cast<float>(v);
}

QString numberText(Int16 value) { return QString::number(value.value()); }
QString numberText(float value) { return generalFormat(value, 7); }
QString numberText(Real value) { return generalFormat(value.value(), 15); }

} // namespace vx
