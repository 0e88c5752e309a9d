// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/qt/drawing.h"

// The game's own pictures, one drawing a file, each known by the key a screen gives its picture control.
namespace art {

// The drawing known under a picture's key, or nothing.
ui::qt::Drawing find_drawing(const std::string& key);

// Makes the game's drawings the ones every picture control of the Qt backend draws.
void use_game_drawings();

}  // namespace art
