// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/effects.h"
#include "game/game_state.h"

// After a load: every item's sell box, armed flag and main-screen buttons as the owned values read say,
// without running any sale or dismissal.
void rebuild_ownership_marks(GameState& s, Effects& fx);
