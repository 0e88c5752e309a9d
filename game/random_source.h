// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "game/xoshiro256.h"

// The game's one uniform source in [0, 1). The game reseeds it from the clock where the rules say so;
// a test hands it a queue of given draws and a fixed seed, and then reseeding changes neither.
class RandomSource {
  public:
    double next();
    void reseed_from_clock();

    // For tests and scenarios: queued draws come first, then the seeded generator.
    void make_repeatable(std::uint64_t seed);
    void queue_draw(double r) { queued_.push_back(r); }
    std::size_t queued_left() const { return queued_.size(); }

  private:
    static Xoshiro256 seeded(std::uint64_t seed) {
        Xoshiro256 engine;
        engine.seed(seed);
        return engine;
    }

    Xoshiro256 engine_ = seeded(std::random_device{}());
    std::deque<double> queued_;
    bool repeatable_ = false;
};
