#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/history.h"
#include "game/outcome.h"
#include "game/random_source.h"

// "Конец сезона": the season ends, money is booked, fate strikes, the report is shown and every price
// moves on; the history keeps the season. Whether the game went on to the next season.
Outcome season_turn(GameState& s, RandomSource& random, History& history, Effects& fx);
