// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// "Save" and "Load": the save/load dialog in its save or its load mode. What the dialog wrote or loaded,
// for the main screen's hint line; empty when it wrote and loaded nothing.
std::string open_save_dialog();
std::string open_load_dialog();

// The dialog's file procedures say here what they did, as the player reads it.
void note_file_done(std::string note);

// The game as it stands goes to its autosaves before NEW or a load replaces it, so that the player can
// load it again; whether it was written (a failure is told as an autosave's is).
bool autosave_before_replacing();
