// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"
#include "game/outcome.h"

// The season moves on and takes its name. Leaving winter ends the year: the player ages, the loan clock
// counts (a warning at nine years, bankruptcy at ten), the promotion clock runs and the deposit earns its
// interest.
Outcome advance_calendar(GameState& s, Effects& fx);
