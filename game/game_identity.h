// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Every game has an identity of its own, from its start to its end, kept in its history: it tells a game's
// autosaves from another's and one life from the next. It reads "20270103-184012-3f9a2c1b7d4e5f60": the
// local time the game began, then 64 bits from the system's random device, so that two games never share
// one even when the clock is wrong. Making one never draws from the game's random source.
std::string new_game_identity();

// Whether `text` has the form of an identity, as a file must before its identity is taken.
bool is_game_identity(std::string_view text);
