// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/start_request.h"

// What the player reads, in one line, where the game finds no graphical desktop to show its windows on.
std::string no_desktop_line();

// Creates the main screen, which runs the start-up sequence, and shows it. A start request is served by
// the first main screen of the run.
void start_program(StartRequest request = {});

// The start-up sequence of a main screen being created: questions on the first screen of the run,
// then the start values, the cheat names, the first prices and the first share figures.
void startup_sequence();

// "NEW": a fresh main screen in place of the current one, without questions.
void restart();
