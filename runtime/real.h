// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "int16.h"

#include <compare>

namespace vx {

// A double-precision number whose arithmetic raises a run-time error on an
// invalid operation, a division by zero or an overflow, instead of carrying
// a NaN or an infinity on into the game.
class Real {
public:
    constexpr Real(double value)
        : value_(checked(value))
    {
    }
    constexpr Real(Int16 value)
        : value_(value.value())
    {
    }

    constexpr double value() const { return value_; }

    friend constexpr Real operator+(Real a, Real b) { return a.value_ + b.value_; }
    friend constexpr Real operator-(Real a, Real b) { return a.value_ - b.value_; }
    friend constexpr Real operator*(Real a, Real b) { return a.value_ * b.value_; }
    friend constexpr Real operator/(Real a, Real b)
    {
        if (b.value_ == 0.0 && a.value_ != 0.0)
            throw RunTimeError::divisionByZero();
        return a.value_ / b.value_; // 0 / 0 is an invalid operation, caught by checked()
    }

    friend constexpr bool operator==(Real, Real) = default;
    friend constexpr auto operator<=>(Real, Real) = default;

private:
    static constexpr double checked(double value)
    {
        // NaN (invalid operation) and infinity (overflow) both end the program.
        if (value != value || value > std::numeric_limits<double>::max() || value < -std::numeric_limits<double>::max())
            throw RunTimeError::overflow();
        return value;
    }

    double value_;
};

} // namespace vx
