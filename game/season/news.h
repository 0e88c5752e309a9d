#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/random_source.h"

// One company-news draw of the season report: prints the pending accident news, then rolls the news
// and marks the company that it hits.
void proverkapogoda(GameState& s, RandomSource& random, Effects& fx);
