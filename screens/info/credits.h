#pragma once

#include <string>

// The makers' own lines, shared by the about screen, the game-over screen, the help and the winner's
// message.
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

}  // namespace credits
