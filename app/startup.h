#pragma once

#include <string>

#include "game/game_state.h"

class Kapitor;

// Creates the main screen, which runs the start-up sequence, and shows it.
void start_program();

// The start-up sequence of a main screen being created: questions on the first screen of the run,
// then the start values, the cheat names, the first prices and the first share figures.
void startup_sequence(Kapitor& screen);

// "NEW": a fresh main screen in place of the current one, without questions.
void restart();

// The cheat names: exact, case-sensitive comparison of the whole name.
void kodi();

// Every variable of a game at its start value; the name, the starting age, the difficulty and the
// values of the program run are kept from `kept`.
GameState start_values(const GameState& kept);

// "Легко", "Нормально" or "Трудно".
std::string difficulty_text(i16 sloznost);
