// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "base/say.h"

// The makers' own lines, shared by the about screen, the game-over screen, the help, the winner's message
// and the command line.
namespace credits {

inline constexpr const char* kVersionLine = "Version 3.0";
inline constexpr const char* kContactEmail = "deltsar@example.org";
// Written out whole, address and all, so that a translation has the sentence in one piece.
inline constexpr const char* kDescription =
    SAY_LATER("credits",
              "Дельцарь 3.0 — экономическая игра о жизни делового человека.\n"
              "Игру придумала и сделала команда разработчиков «Дельцаря» в 2026 году.\n"
              "Вопросы, замечания и пожелания присылайте по адресу deltsar@example.org");
static_assert(std::string_view(kDescription).ends_with(kContactEmail));
inline constexpr const char* kDisclaimer =
    SAY_LATER("credits",
              "Все права на программу принадлежат её разработчикам.\n"
              "Программа распространяется свободно и без каких-либо гарантий.");
// The licence, on the about screen under the notice and in "deltsar --version".
inline constexpr const char* kLicenceLine =
    SAY_LATER("credits",
              "Дельцарь — свободная программа: её можно распространять и изменять\n"
              "по лицензии GPL-3.0-or-later. Гарантий на неё нет никаких.");

}  // namespace credits
