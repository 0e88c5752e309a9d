// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of the ui layer that asks the rules for a word: linked with the ui library alone, as the ui layer
// is, it must fail to link.
#include <string>

#include "game/new_game.h"

std::string ui_probe_difficulty_word() {
    return difficulty_text(0);
}
