#pragma once

#include <optional>
#include <string>

#include "game/files/file_writer.h"
#include "game/history.h"

// The whole history as a table: a header row in Russian, then a row per snapshot, its season first.
std::string history_csv(const History& history);

// Writes the table to the file as UTF-8, as every file of the game is written; what went wrong, if anything.
std::optional<WriteFailure> write_history_csv(const std::string& path, const History& history);
