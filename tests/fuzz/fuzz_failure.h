// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace vx::fuzz {

// Shows a text with everything outside printable ASCII escaped.
inline QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\'
            ? QString(c)
            : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return u'"' + out + u'"';
}

// Ends the run as a crash, which libFuzzer reports with the input that caused it.
[[noreturn]] inline void fail(const QString& what)
{
    std::fprintf(stderr, "\n*** %s\n", what.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace vx::fuzz
