// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "About" shows the about screen modally; "Help" opens the help beside the game.
void show_about();
void show_help();
