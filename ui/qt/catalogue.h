#pragma once

namespace ui::qt {

// The English catalogue embedded in the program, for every later words::say. It needs no application
// object, so that the command line's answers speak English too.
void use_english_texts();

}  // namespace ui::qt
