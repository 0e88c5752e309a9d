// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/fame/summary.h"

// The game that ended last, kept until the program ends, and what the hall of fame made of it.
struct EndedGame {
    GameSummary summary;
    bool entered = false;              // offered to the hall of fame
    std::optional<std::size_t> place;  // its place in its table from 0, when it got one
    std::string write_failure;         // why the hall could not be written, in the player's words
};

// The hall of fame's doings in one program run.
struct FameRecord {
    std::optional<EndedGame> ended;
    int set_aside = 0;           // hall files set aside
    std::string last_set_aside;  // the name the last one went to
};
