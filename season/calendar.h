#pragma once

#include "season/outcome.h"

// The season moves on and takes its name. Leaving winter ends the year: the player ages, the loan clock
// counts (a warning at nine years, bankruptcy at ten), the promotion clock runs and the deposit earns its
// interest.
Outcome advance_calendar();
