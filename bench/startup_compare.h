// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The game's start-up against its floor, each program started in turn so that both meet the same load
// on the machine; every figure is the median of its runs.
struct StartupFigures {
    double game_seconds = 0;
    double floor_seconds = 0;
    long game_peak_kib = 0;
    long floor_peak_kib = 0;
};

// Time and peak memory from the start to the main screen painted, the three questions of the start
// answered on the way (the game's, and the fair floor's own).
// An empty `display` starts them offscreen, ":N" on that X server.
StartupFigures compare_startups(int runs, const std::string& display);
