#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the game speaks: Russian, in which its texts are written, and English from its catalogue.
enum class Language { russian, english };

// The language's code on the command line and in the settings: "ru", "en".
std::string_view language_code(Language language);
std::optional<Language> language_named(std::string_view code);

// The value the player gave with "--lang CODE" or "--lang=CODE", the last one given, whatever it names; it is
// looked at before anything is printed, so that every answer of the command line speaks the chosen language.
std::optional<std::string> language_option(int argc, const char* const* argv);

// The language of this run: the one given on the command line, else the one remembered from an earlier
// "--lang", else English where the first language the desktop prefers is English, else Russian. A code
// that names no language counts as not given.
Language choose_language(const std::optional<std::string>& given,
                         const std::optional<std::string>& remembered,
                         const std::vector<std::string>& desktop_languages);
