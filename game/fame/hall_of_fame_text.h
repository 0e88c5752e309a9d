#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/fame/hall_of_fame.h"

// The hall of fame as a small text file: a heading line, then a line an entry, its fields apart by tabs,
// the name last.
std::string hall_text(const HallOfFame& hall);
// The hall a text holds, or nothing when it is not a hall of fame this game wrote: another heading, a
// line that does not read, a table longer than its places.
std::optional<HallOfFame> read_hall_text(std::string_view text);
