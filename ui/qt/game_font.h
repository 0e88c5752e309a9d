#pragma once

namespace ui::qt {

// The game's screens are laid out for one font, which the game's package brings along: DejaVu Sans, whose
// Cyrillic every screen shows. It is used whatever the desktop's own choice.
void use_game_font();

}  // namespace ui::qt
