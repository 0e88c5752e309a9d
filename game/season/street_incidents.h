// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/outcome.h"
#include "game/random_source.h"

// The street incident, checked only while no guards are hired; a fatal beating ends the game.
Outcome pizdelka(GameState& s, RandomSource& random, Effects& fx);
