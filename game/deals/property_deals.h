// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// Purchases and sales of buildings and possessions on the buy/sell screen. A sale is the player's click on
// the item's box, and an accident's loss of a building.
void buy_building(GameState& s, BuildingIndex b, Effects& fx);
void sell_building(GameState& s, BuildingIndex b, Effects& fx);
void buy_possession(GameState& s, PossessionIndex p, Effects& fx);
void sell_possession(GameState& s, PossessionIndex p, Effects& fx);
