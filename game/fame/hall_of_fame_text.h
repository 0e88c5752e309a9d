// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/fame/hall_of_fame.h"

// The hall of fame as a small text file: a heading line with its version, a line naming the columns, then
// a line an entry, its fields apart by tabs, the name last. Every version written before reads too.
std::string hall_text(const HallOfFame& hall);
// The hall a text holds, or nothing when it is not a hall of fame this game wrote: another heading, a
// line that does not read, a table longer than its places.
std::optional<HallOfFame> read_hall_text(std::string_view text);

// What an entry keeps of its texts, in bytes: a name of the name box's full length would make the hall
// larger than any hall of this game. The texts are cut at a letter's end; an identity too long is left
// out, as a cut one could make two games one.
inline constexpr std::size_t kLongestName = 400;
inline constexpr std::size_t kLongestIdentity = 64;
inline constexpr std::size_t kLongestDate = 32;
// The largest hall the writer makes: the heading, the columns and a full table of each difficulty, every
// figure at its widest.
inline constexpr std::size_t kLongestHallText =
    256 + 3 * kFamePlaces * (kLongestName + kLongestIdentity + kLongestDate + 80);
