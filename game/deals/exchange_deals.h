#pragma once

#include "game/items.h"

// Trades of one percent of a company on the exchange; each ends with the exchange and info refreshes.
void buy_stake(CompanyIndex c);
void sell_stake(CompanyIndex c);
