#pragma once

#include <string>
#include <string_view>

// The save file's texts are single-byte Windows-1251, as the game has always written them on Windows;
// the game itself holds them as UTF-8.

// A character that Windows-1251 cannot hold, or a control character that would break a line of the
// file, is written as "?".
std::string to_cp1251(std::string_view utf8);

std::string from_cp1251(std::string_view bytes);
