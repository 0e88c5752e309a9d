// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "base/say.h"
#include "game/game_state.h"

// Every variable of a game at its start value; the name, the starting age, the difficulty and the
// values of the program run are kept from `kept`.
GameState start_values(const GameState& kept);

// The cheat names: exact, case-sensitive comparison of the whole name.
void kodi(GameState& s);
// Whether the game is played under a cheat name.
bool is_cheat_name(const std::string& imia);

// "Легко", "Нормально" or "Трудно", as the player reads it on the main screen's panel; nothing for a
// difficulty outside the three. The summary words the difficulties apart from it, as the game always has
// (`difficulty_name` in game/fame/summary.h: "Средне" for the middle one, and "Легко" for any odd one).
std::string difficulty_text(i16 sloznost);

// The name of a player who gave none. The game keeps it as written here, in its files too.
inline constexpr const char* kNamelessPlayer = SAY_LATER("new_game", "Безымянный Игрок");
// A kept name as the player reads it: a name is the player's own, only the nameless player's is said.
std::string shown_player_name(const std::string& kept);
