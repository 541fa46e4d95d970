// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "int16.h"
#include "run_time_error.h"

#include <QString>

#include <array>

namespace vx {

// An array indexed 0..4 by a 16-bit index; any other index is a run-time error.
template <class T>
class CometArray {
public:
    static constexpr int size = 5;

    T& operator[](Int16 index) { return items_[checked(index)]; }
    const T& operator[](Int16 index) const { return items_[checked(index)]; }

    CometArray& operator=(const std::array<T, size>& items)
    {
        items_ = items;
        return *this;
    }

private:
    static std::size_t checked(Int16 index)
    {
        if (index.value() < 0 || index.value() >= size)
            throw RunTimeError::subscriptOutOfRange();
        return static_cast<std::size_t>(index.value());
    }

    std::array<T, size> items_{};
};

// The variables of one game, shared by the event procedures. Everything
// starts at zero or empty.
struct GameState {
    Int16 GalaxyX;  // column of the hidden galaxy, 1..50, growing to the right
    Int16 GalaxyY;  // row of the hidden galaxy, 1..50, growing downwards
    Int16 FromLeft; // where the scope's travel starts, twips
    Int16 FromTop;
    Int16 ToLeft; // where the travel ends: the scope's resting place between travels
    Int16 ToTop;
    Int16 ViewIndex;           // the view revealed on arrival: 0 the galaxy, 1..19 the others
    Int16 TravelStep;          // 1..10 during a travel, 10 the arrival
    QString Searching;         // "yes" while guesses are taken, "no" once the galaxy is found
    CometArray<Int16> CometDX; // twips per comet tick
    CometArray<Int16> CometDY;
    CometArray<QString> CometLive; // "yes" while flying, "no" once gone
    CometArray<Int16> CometHomeLeft;
    CometArray<Int16> CometHomeTop;
    Int16 GuessCount; // guesses in this game, as GuessShow shows them
};

} // namespace vx
