// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

#include <cstdint>
#include <random>

namespace vx::test {

// A repeatable stream of numbers for long runs: a Mersenne Twister with a
// fixed seed. Randomize() leaves the stream alone so that a run can be
// replayed from its seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : generator_(seed)
    {
    }
    void Randomize() override { ++seedings; }
    double Rnd() override { return static_cast<double>(generator_()) / 4294967296.0; } // 0 <= r < 1

    int seedings = 0;

private:
    std::mt19937 generator_;
};

} // namespace vx::test
