// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/random_source.h"

#include <chrono>

// Serves queued draws in the order given, exactly as queued, and turns to the generator once the
// queue is empty; a queued draw does not advance the generator.
double RandomSource::next() {
    if (!queued_.empty()) {
        const double r = queued_.front();
        queued_.pop_front();
        return r;
    }
    // 53 random bits scaled exactly into [0, 1): never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void RandomSource::reseed_from_clock() {
    // Nothing in the class clears this flag, so a repeatable source stays so.
    if (repeatable_) return;
    engine_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void RandomSource::make_repeatable(std::uint64_t seed) {
    repeatable_ = true;
    engine_.seed(seed);
}
