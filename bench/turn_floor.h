#pragma once

#include "game/game_state.h"
#include "game/random_source.h"

// The least a season turn must do: its 49 draws and its two reseeds from the clock, their roundings and its
// arithmetic on the state, with no screen, no text and no report.
void turn_floor(GameState& s, RandomSource& random);
