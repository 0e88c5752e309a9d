// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/ending.h"

// What a step of the season's end leaves behind: nothing, and the turn goes on, or the way the game has
// ended in it, and the turn stops at once.
using Outcome = std::optional<Ending>;
inline constexpr Outcome kGoesOn = std::nullopt;
