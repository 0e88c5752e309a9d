// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/fame/ended_game.h"
#include "game/game_state.h"
#include "game/history.h"
#include "game/random_source.h"
#include "game/save/autosave_state.h"

// The program module: it owns the one game state, the running game's history and the one random source
// for the whole run. Only the screens and the program reach it; the rules are handed what they work on.
struct Module1 {
    GameState state;
    History history;
    RandomSource random;
    AutosaveState autosave;
    FameRecord fame;
};

Module1& module1();
inline GameState& game() {
    return module1().state;
}
inline History& history() {
    return module1().history;
}
inline RandomSource& random_source() {
    return module1().random;
}

// What the rules show goes to the screens, which the program names here when it starts.
Effects& effects();
void show_effects_on(Effects& screens);

// A fresh program run: the state zeroed, as at process start.
void reset_module1();
