// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the game speaks: Russian, in which its texts are written, and English from its catalogue.
enum class Language { russian, english };

// The language a tag names, in any case and with any region or code set: "en", "EN", "en_GB",
// "en-US", "ru_RU.UTF-8"; nothing for a language the game does not speak.
std::optional<Language> language_named(std::string_view tag);

// "--lang auto": the game follows the desktop again, whatever was remembered.
bool follows_desktop(std::string_view code);

// The value the player gave with "--lang CODE" or "--lang=CODE", the last one given, whatever it names; it is
// looked at before anything is printed, so that every answer of the command line speaks the chosen language.
std::optional<std::string> language_option(int argc, const char* const* argv);

// The desktop's languages, the most preferred first: the list in LANGUAGE ("de:en"), then the locale that
// names the language of messages (LC_ALL, else LC_MESSAGES, else LANG). Each argument is the variable's
// value, nullptr where it is not set.
struct LanguageVariables {
    const char* language = nullptr;
    const char* lc_all = nullptr;
    const char* lc_messages = nullptr;
    const char* lang = nullptr;
};
std::vector<std::string> desktop_languages(const LanguageVariables& variables);
std::vector<std::string> desktop_languages();

// The language of this run: the one given on the command line, else the one remembered from an earlier
// "--lang", else the first of the desktop's languages that the game speaks; a desktop that names neither
// gets Russian where it names a language whose speakers commonly read Russian (Ukrainian, Kazakh, ...),
// English otherwise. A code that names no language counts as not given; "auto" given passes over the
// remembered one too.
Language choose_language(const std::optional<std::string>& given,
                         const std::optional<std::string>& remembered,
                         const std::vector<std::string>& desktop_languages);

// Which English the player reads, for its dates: the region of the first English tag among the same
// three ("GB" of "en_GB"), "US" where none names one.
std::string english_region(const std::optional<std::string>& given,
                           const std::optional<std::string>& remembered,
                           const std::vector<std::string>& desktop_languages);
