#pragma once

#include <string>

// The makers' own lines, shared by the about screen, the game-over screen, the help, the winner's message
// and the command line.
namespace credits {

inline constexpr const char* kVersionLine = "Version 3.0";
inline constexpr const char* kContactEmail = "deltsar@example.org";
inline const std::string kDescription =
    std::string(
        "Дельцарь 3.0 — экономическая игра о жизни делового человека.\n"
        "Игру придумала и сделала команда разработчиков «Дельцаря» в 2026 году.\n"
        "Вопросы, замечания и пожелания присылайте по адресу ") +
    kContactEmail;
inline constexpr const char* kDisclaimer =
    "Все права на программу принадлежат её разработчикам.\n"
    "Программа распространяется свободно и без каких-либо гарантий.";
// The licence, on the about screen under the notice and in "deltsar --version".
inline constexpr const char* kLicenceLine =
    "Дельцарь — свободная программа: её можно распространять и изменять\n"
    "по лицензии GPL-3.0-or-later. Гарантий на неё нет никаких.";

}  // namespace credits
