#pragma once

#include <string_view>

#include "game/numeric.h"
#include "game/outcome.h"

// "Весна", "Лето", "Осень" or "Зима" for seasons 1 to 4; empty for any other number.
std::string_view season_name(i16 sezon);

// The season moves on and takes its name. Leaving winter ends the year: the player ages, the loan clock
// counts (a warning at nine years, bankruptcy at ten), the promotion clock runs and the deposit earns its
// interest.
Outcome advance_calendar();
