// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tools/scenario/history_names.h"

namespace scenario {

// The figures of the game that ended last (itogiigri.FIELD) and the hall of fame as its file holds it
// (zal.count(D), zal.FIELD(D,i), zal.mesto), read like the history's names.
bool is_fame_name(const std::string& name);
// Only for names that is_fame_name accepts.
HistoryReading read_fame_name(const std::string& name);

}  // namespace scenario
