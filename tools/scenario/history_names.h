// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace scenario {

// What a script reads under historia.count, historia.FIELD(i) and itogi.LINE(i): the figure, or why the
// name reads nothing (an unknown figure, a snapshot the history does not have).
using HistoryReading = std::variant<std::int64_t, std::string>;

bool is_history_name(const std::string& name);
// Only for names that is_history_name accepts.
HistoryReading read_history_name(const std::string& name);

}  // namespace scenario
