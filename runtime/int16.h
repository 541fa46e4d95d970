// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run_time_error.h"

#include <compare>
#include <cstdint>
#include <limits>

namespace vx {

// A 16-bit signed integer whose arithmetic raises an overflow error instead
// of wrapping. Literals convert at compile time; any other whole number goes
// through Int16::from(), which checks the range.
class Int16 {
public:
    static constexpr int min = std::numeric_limits<std::int16_t>::min();
    static constexpr int max = std::numeric_limits<std::int16_t>::max();

    constexpr Int16() = default;
    consteval Int16(int literal)
        : value_(static_cast<std::int16_t>(literal))
    {
        if (literal < min || literal > max)
            throw "a 16-bit literal must lie in -32768..32767";
    }

    static constexpr Int16 from(long long value)
    {
        if (value < min || value > max)
            throw RunTimeError::overflow();
        Int16 result;
        result.value_ = static_cast<std::int16_t>(value);
        return result;
    }

    constexpr int value() const { return value_; }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return from(a.value() + b.value()); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return from(a.value() - b.value()); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return from(a.value() * b.value()); }
    constexpr Int16& operator++() { return *this = *this + Int16(1); }

    friend constexpr bool operator==(Int16, Int16) = default;
    friend constexpr auto operator<=>(Int16, Int16) = default;

private:
    std::int16_t value_ = 0;
};

} // namespace vx
