// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>

namespace vx {

void ClockRandom::Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    generator_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ClockRandom::Rnd()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<double>(generator_() >> 8) / static_cast<double>(1u << 24);
}

} // namespace vx
