#pragma once

#include "game/items.h"

// Purchases and sales of buildings and possessions on the buy/sell screen. A sale is its box's Click:
// whoever takes an armed item away clears the box and this runs, as for the player's own click.
void buy_building(BuildingIndex b);
void sell_building(BuildingIndex b);
void buy_possession(PossessionIndex p);
void sell_possession(PossessionIndex p);
