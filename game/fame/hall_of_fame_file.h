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
// program's or no regular file is renamed with `stamp`, the moment it was found, and the hall is empty.
HallRead read_hall_file(const std::string& path, const std::string& stamp);

// Writes the hall whole or not at all.
std::optional<WriteFailure> write_hall_file(const std::string& path, const HallOfFame& hall);
