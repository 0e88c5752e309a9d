// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Writes the game as it is into its own folder of the autosave folder, under the next place in the order
// of play and its season's name, adds the seasons since the last autosave to its game's history, and
// keeps the newest twenty of this game and the last autosave of each of the ten games played before it.
// The game itself is left exactly as it was; a failure is told once, until an autosave succeeds again.
// The cost of a season's autosave does not grow with the game's length: the history grows by its rows
// and is written whole only when the game has started again from a load or a new game.
void autosave();

// With the files written on a thread of their own, the season goes on at once; a failure is told at the
// next autosave or when the game waits for the last one. Off, each autosave is on disk when autosave()
// returns, as the headless runs and the tests have it.
void autosave_in_background(bool background);

// Waits until the last autosave is on disk, and tells its failure.
void finish_autosaves();

// The path of the newest autosave of every game, if there is one; when the autosave folder cannot be
// read, nothing, and `problem` says why in the player's words.
std::optional<std::string> newest_autosave(std::string& problem);
