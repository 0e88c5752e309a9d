// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the save/load dialog's lists start. Started in a terminal in a folder of the player's that can be
// written, the game starts there; started from the desktop's menu (in the home folder), from the root or
// from a folder it cannot write, it starts in the folder the player last saved into, else in the player's
// save folder, which holds the autosaves too.
std::string dialog_start_folder();

// The folder a save has just gone into, kept in the player's settings for the next run.
void remember_save_folder(const std::string& folder);
