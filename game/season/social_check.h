// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_state.h"

// The season's check of the social position: with a lawyer it falls rung by rung until the possessions
// hold it, without one it falls to the bottom. Having reached the top once stays reached.
void social_position_check(GameState& s);
