#pragma once

#include <string>
#include <vector>

namespace ui::qt {

// The English catalogue embedded in the program, for every later words::say. It needs no application
// object, so that the command line's answers speak English too.
void use_english_texts();

// The languages the desktop prefers, the most preferred first ("en-US", "ru-RU", ...; "C" for none).
std::vector<std::string> desktop_languages();

}  // namespace ui::qt
