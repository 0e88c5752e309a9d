// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "game/fame/hall_of_fame.h"
#include "ui/files/file_writer.h"

// The hall of fame as its file holds it.
struct HallRead {
    HallOfFame hall;
    // A file that held no hall of fame went to this name, beside it; empty when nothing was set aside.
    std::string set_aside;
    // False when such a file could not be moved away: it stays, and nothing is written over it.
    bool writable = true;
};

// Reads the hall of fame at `path`; no file is an empty hall. A file that is damaged, too large, another
// program's or no regular file is renamed with `stamp`, the moment it was found, and the hall is empty;
// a name already taken by an earlier one gets a number after the stamp.
HallRead read_hall_file(const std::string& path, const std::string& stamp);

// Writes the hall whole or not at all.
std::optional<WriteFailure> write_hall_file(const std::string& path, const HallOfFame& hall);

// What entering a game into the hall's file came to.
struct HallEntered {
    std::optional<std::size_t> place;  // as enter_game gives it
    std::string set_aside;             // as HallRead has it
    std::string write_failure;         // why the hall was not written, in the player's words; empty if it was
};

// Reads the hall at `path`, enters `entry` and writes it back, while no other game's ending can do the
// same: games that end together each find the hall the other left. A hall another game holds for longer
// than a moment is not waited on for ever.
HallEntered enter_in_hall_file(const std::string& path, const std::string& stamp, FameEntry entry);

// The hall as read_hall_file gives it, read while no ending writes it.
HallRead read_hall_file_locked(const std::string& path, const std::string& stamp);
