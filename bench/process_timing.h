// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One run of a program as a whole process: its wall time and its own peak resident memory.
struct ProcessRun {
    double seconds = 0;
    long peak_kib = 0;
};

// Runs a program with the paint hook preloaded, until the window `until` names is first painted:
// "first-paint" for the first window of all, "main-screen" for the game's main screen. An empty `display`
// runs it offscreen, ":N" on that X server.
ProcessRun run_until_painted(const std::string& path, const std::string& until, const std::string& display);

// The directory of the running benchmark, where its helper programs are built.
std::string own_directory();
