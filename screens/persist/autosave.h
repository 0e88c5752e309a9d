#pragma once

#include <optional>
#include <string>

// Writes the game as it is into the autosave folder, under its season's name, with its history, and
// removes the autosaves beyond the newest twenty. The game itself is left exactly as it was; a failure
// is told once, until an autosave succeeds again.
void autosave();

// The path of the newest autosave, if there is one.
std::optional<std::string> newest_autosave();
