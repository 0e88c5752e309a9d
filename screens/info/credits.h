#pragma once

// The makers' own lines, shared by the about screen, the game-over screen and the winner's message.
namespace credits {

inline constexpr const char* kVersionLine = "Version 3.0";
inline constexpr const char* kContactEmail = "deltsar@example.org";
inline constexpr const char* kDescription =
    "Дельцарь 3.0 — экономическая игра о жизни делового человека.\n"
    "Сделана командой разработчиков игры «Дельцарь».\n"
    "Вопросы, замечания и пожелания присылайте по адресу deltsar@example.org";
inline constexpr const char* kDisclaimer =
    "Все права на программу принадлежат её разработчикам.\n"
    "Программа распространяется свободно и без каких-либо гарантий.";

}  // namespace credits
