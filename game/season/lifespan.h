// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/outcome.h"
#include "game/random_source.h"

// The lifespan drift by health; dying at the lowest health ends the game.
Outcome proverkanadolgojitie(GameState& s, RandomSource& random, Effects& fx);
