// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

namespace vx {

// The random numbers the game draws. The game only ever sees this interface,
// so a test can hand it a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator anew.
    virtual void Randomize() = 0;
    // The next number r, 0 <= r < 1.
    virtual double Rnd() = 0;
};

// Seeded from the system clock at every Randomize().
class ClockRandom final : public RandomSource {
public:
    void Randomize() override;
    double Rnd() override;

private:
    std::mt19937 generator_{};
};

} // namespace vx
