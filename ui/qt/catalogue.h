// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ui::qt {

// The English catalogue embedded in the program, for every later words::say, with the short dates of the
// English of `region` ("US", "GB", ...). It needs no application object, so that the command line's
// answers speak English too.
void use_english_texts(const std::string& region = "US");

// The Russian forms of the texts that show a count, from the Russian catalogue embedded beside it.
void use_russian_counts();

}  // namespace ui::qt
