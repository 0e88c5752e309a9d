// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace base {

// How the English desktop writes a short date, in Qt's pattern letters: "M/d/yy" (the default, as in the
// United States), "dd/MM/yyyy" (Britain). The Russian game keeps its own "dd.MM.yyyy".
void use_english_date_pattern(std::string pattern);

// The day as the player's language writes it.
std::string date_text(int year, int month, int day);

// A day kept in the game's files as "ДД.ММ.ГГГГ", as the player's language writes it; a text that is no
// such day is shown as it stands.
std::string shown_date(std::string_view kept);

}  // namespace base
