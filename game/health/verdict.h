// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/numeric.h"

// The doctor's verdict: the health level in words, then the age the player will not outlive. The two
// lines read as one sentence.
std::string verdict_line(i16 zdorovie);  // empty for a level outside -5..5
std::string lifespan_line(i16 dolgojitie);
