// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Integer kinds of the game: money is i32 whole dollars; ages, years, levels, counters and flags are i16.
using i16 = std::int16_t;
using i32 = std::int32_t;

// Every fractional result becomes an integer by rounding to the nearest, halves to the even neighbour.
inline double round_half_even(double x) {
    return std::nearbyint(x);
}

// Stores a wide result in a narrower field, holding it at the field's limit instead of overflowing.
template <class T>
T saturate(std::int64_t wide) {
    if (wide > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (wide < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(wide);
}

template <class T>
T saturate_round(double x) {
    const double r = round_half_even(x);
    if (!(r < 9.2e18)) return std::numeric_limits<T>::max();
    if (!(r > -9.2e18)) return std::numeric_limits<T>::min();
    return saturate<T>(static_cast<std::int64_t>(r));
}
