// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "tools/scenario/script.h"
#include "ui/value_ref.h"

namespace scenario {

// A variable as the script sees it: the game state's by name, or a screen's own as FORM.NAME.
std::string describe(const ui::ValueRef& where);
bool holds(const ui::ValueRef& where, const Token& value);
// Assigns the value; the reason when it does not fit the variable.
std::optional<std::string> assign(const ui::ValueRef& where, const Token& value);

inline std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A bare * matches any text.
inline bool text_matches(const Token& pattern, const std::string& text) {
    return (!pattern.quoted && pattern.text == "*") || pattern.text == text;
}

std::optional<double> parse_decimal(const std::string& text);
std::optional<long long> parse_integer(const std::string& text);

}  // namespace scenario
