// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// Trades of one percent of a company on the exchange; each ends with the exchange and info refreshes.
void buy_stake(GameState& s, CompanyIndex c, Effects& fx);
void sell_stake(GameState& s, CompanyIndex c, Effects& fx);
