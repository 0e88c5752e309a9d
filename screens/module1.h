#pragma once

#include "game/game_state.h"
#include "game/history.h"
#include "game/random_source.h"

// The program module: it owns the one game state, the running game's history and the one random source
// for the whole run.
struct Module1 {
    GameState state;
    History history;
    RandomSource random;
};

Module1& module1();
inline GameState& game() {
    return module1().state;
}

// A fresh program run: the state zeroed, as at process start.
void reset_module1();
