// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/game_state.h"

// The social ladder: six ranks, each held only with the possessions it needs. The promotion attempt
// climbs it; the season end's re-check walks it down.
inline constexpr i16 kTopRank = 5;

// The rank's name as the position message shows it, as the player reads it; empty for a rank outside the
// ladder.
std::string rank_name(i16 polozenie);

// The message of a promotion to the rank; empty for rank 0 and outside the ladder.
std::string promotion_message(i16 polozenie);

// Whether every possession that the rank needs is owned (its flag is -1); false outside the ladder.
bool holds_possessions(const GameState& s, i16 polozenie);
