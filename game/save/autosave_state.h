// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "game/save/autosave_job.h"

// What the autosave of a program run keeps from one season to the next.
struct AutosaveState {
    bool background = false;
    // An autosave that failed has been told; the next failure is not told again until one succeeds.
    bool failure_told = false;
    std::future<AutosaveOutcome> running;
    // What the history on disk holds of the game `game`, as this run wrote it: how many snapshots, up to
    // which byte, and since which start of the history.
    struct DiskHistory {
        std::string game;
        std::size_t starts = 0;
        std::size_t snapshots = 0;
        std::uint64_t bytes = 0;
    };
    std::optional<DiskHistory> disk;
    std::optional<std::uint64_t> next_place;
    std::string last_game;  // the game of this run's last autosave
};
