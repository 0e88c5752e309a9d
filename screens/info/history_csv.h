// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "game/history.h"
#include "ui/files/file_writer.h"

// The whole history as a table the spreadsheet of the player's language opens as it is: UTF-8 with a
// byte-order mark, cells apart by ";" in Russian and by "," in English, lines ended by CR LF. A header row, then a row per season that ended, named after it: the
// money at its end, every line of its statement, and the companies.
std::string history_csv(const History& history);

// The name the table is saved under: ".csv" is added when the player typed a name without it.
std::string csv_path(const std::string& typed);

// Writes the table through the game's one writer; what went wrong, if anything.
std::optional<WriteFailure> write_history_csv(const std::string& path, const History& history);
