// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace ui {

// Where a screen keeps one of its own variables, so that tests can read and set it by name.
using ValueRef = std::variant<std::int16_t*, std::int32_t*, double*, std::string*, bool*>;

}  // namespace ui
