// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/game_state.h"

// One row per variable of the game state: its own name, its kind and where it lives. The scenario
// runner's set/expect and the save file are both driven by this table.
enum class VarKind { i16, i32, text, boolean };

using VarRef = std::variant<i16*, i32*, std::string*, bool*>;

struct StateVariable {
    std::string name;
    VarKind kind;
    int save_line;  // the line of the save file that carries it, 0 when it is not saved
    std::function<VarRef(GameState&)> where;
};

// Saved variables come first, in the order of the save file's lines.
const std::vector<StateVariable>& state_variables();

// Looks a variable up by name; an array element is written with its index, `rabociizarplata(51)`.
const StateVariable* find_state_variable(std::string_view name);

inline constexpr int kSaveFileLines = 166;
