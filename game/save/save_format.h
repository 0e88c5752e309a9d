// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"

// The save file: the 166 saved rows of the state table in line order, one value a line, each line ended
// by CR LF, in Windows-1251. Numbers carry a blank in the sign's place and a blank after the digits
// (" 5 ", "-40 "), the Boolean line is True or False, a text line is the whole text as it is.

// A 166-line save stays far below this, even with the longest name an input box takes. The bound holds
// for the file read and for the same game written again alike, so whatever loads can be saved.
inline constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

std::string save_file_text(GameState& s);

// Why a file is not a save: the first line that failed (0 when the file as a whole is wrong) and what
// was wrong with it, in words for the player.
struct SaveFileProblem {
    int line = 0;
    std::string what;
};

// Reads all 166 lines into `into` and checks each; `into` is worth keeping only when nothing is
// returned. Slots 0..50 of the wage stack, the armed flags and everything else outside the file stay as
// they are in `into`. The last line may lack its line end only when its value stands complete in the
// writer's form.
std::optional<SaveFileProblem> read_save_file_text(std::string_view bytes, GameState& into);
