#pragma once

#include <string>

#include "game/game_state.h"

// Every variable of a game at its start value; the name, the starting age, the difficulty and the
// values of the program run are kept from `kept`.
GameState start_values(const GameState& kept);

// The cheat names: exact, case-sensitive comparison of the whole name.
void kodi(GameState& s);

// "Легко", "Нормально" or "Трудно", as the player reads it.
std::string difficulty_text(i16 sloznost);
