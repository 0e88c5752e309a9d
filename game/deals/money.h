#pragma once

#include <cstdint>

#include "game/numeric.h"

// Money sums of the trading screens: taken wide, stored back within i32.
inline i32 sum(std::int64_t a, std::int64_t b) {
    return saturate<i32>(a + b);
}
inline i32 rounded(double x) {
    return saturate_round<i32>(x);
}
