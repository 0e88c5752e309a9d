// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The name as the game keeps it: composed (NFC), so that a letter typed as a base and a combining mark is
// the one letter the save file holds.
std::string composed_name(std::string_view utf8);

// The characters of a name that the save file cannot hold, each once, in the order they first stand, as
// the player is shown them: each by its code, a visible one first in quotes, an invisible one (a control or
// format character, a lone combining mark) by its code alone. Empty when the whole name survives a save.
std::string unsaved_characters(std::string_view utf8);
