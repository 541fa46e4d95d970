// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace vx::test {

// Hands out the numbers a test scripted, in order; running dry is a test bug.
class ScriptedRandom final : public RandomSource {
public:
    void script(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void Randomize() override { ++seedings; }
    double Rnd() override
    {
        if (values_.empty())
            throw std::logic_error("the scripted random sequence ran dry");
        const double value = values_.front();
        values_.pop_front();
        return value;
    }
    std::size_t left() const { return values_.size(); }

    int seedings = 0;

private:
    std::deque<double> values_;
};

// The draw Int(Rnd * 50) + 1 gives this cell.
constexpr double drawOfCell(int cell) { return (cell - 1 + 0.5) / 50.0; }

// The draw that reveals this sky view on arrival, Int(Rnd * 19) + 1.
constexpr double drawOfView(int view) { return (view - 1 + 0.5) / 19.0; }

} // namespace vx::test
