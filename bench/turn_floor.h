// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/history.h"
#include "game/random_source.h"

// The least a season turn must do: its 49 draws and its two reseeds from the clock, their roundings and its
// arithmetic on the state.
void turn_floor(GameState& s, RandomSource& random);

// What a season shows and keeps beyond that: the report's nine lines, each a sentence with its figure, the
// main screen's thirteen panel figures written out, and the season's snapshot kept in `kept`.
void shown_season_floor(const GameState& s, std::vector<std::string>& texts, Snapshots& kept);
