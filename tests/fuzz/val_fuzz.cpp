// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Val over any text: the input's bytes read as UTF-8 and, pairwise, as UTF-16.
// Val either returns the number the text begins with - never NaN nor an
// infinity - or raises the overflow error for a number beyond a double; it
// throws nothing else.

#include "fuzz_failure.h"
#include "numeric.h"
#include "run_time_error.h"
#include "typed_number.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace vx;
using vx::fuzz::escaped;
using vx::fuzz::fail;

namespace {

void check(const QString& text)
{
    const test::TypedNumber expected = test::typedNumber(text);

    try {
        const double value = Val(text).value();
        if (std::isnan(value))
            fail(QStringLiteral("Val(%1) is NaN").arg(escaped(text)));
        if (std::isinf(value))
            fail(QStringLiteral("Val(%1) is infinite").arg(escaped(text)));
        if (expected.overflow || expected.value != value)
            fail(
                QStringLiteral("Val(%1) = %2, expected %3")
                    .arg(escaped(text))
                    .arg(value, 0, 'g', 17)
                    .arg(expected.overflow ? QStringLiteral("an overflow") : QString::number(expected.value, 'g', 17)));
    } catch (const RunTimeError& error) {
        if (error.number() != 6 || !expected.overflow)
            fail(QStringLiteral("Val(%1) raised run-time error %2, expected %3")
                     .arg(escaped(text))
                     .arg(error.number())
                     .arg(QString::number(expected.value, 'g', 17)));
    } catch (const std::exception& error) {
        fail(QStringLiteral("Val(%1) threw %2").arg(escaped(text), QString::fromUtf8(error.what())));
    } catch (...) {
        fail(QStringLiteral("Val(%1) threw something unknown").arg(escaped(text)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    check(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
