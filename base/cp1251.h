// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The save file's texts are single-byte Windows-1251, as the game has always written them on Windows;
// the game itself holds them as UTF-8.

// Whether the save file holds the character: Windows-1251 has it, and it breaks no line of the file.
bool in_cp1251(char32_t c);

// Every character that the save file does not hold is written as "?".
std::string to_cp1251(std::string_view utf8);

std::string from_cp1251(std::string_view bytes);
