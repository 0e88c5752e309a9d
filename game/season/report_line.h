#pragma once

#include <string>

#include "game/effects.h"
#include "game/game_state.h"

// Report line: the text goes into t(strokaitogov) of the report, and strokaitogov moves on by one.
void report_line(GameState& s, Effects& fx, std::string text);
