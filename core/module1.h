#pragma once

#include "core/game_state.h"
#include "core/random_source.h"

// The program module: it owns the one game state and the one random source for the whole run.
struct Module1 {
    GameState state;
    RandomSource random;
};

Module1& module1();
inline GameState& game() {
    return module1().state;
}

// A fresh program run: the state zeroed, as at process start.
void reset_module1();
