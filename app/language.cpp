/*
 * Settles the language in two steps: language_option picks the raw code out of the arguments, and
 * choose_language weighs it against the remembered code and the desktop's languages. An unknown
 * code is passed over here without a message.
 */
#include "app/language.h"

namespace {

constexpr std::string_view kLangOption = "--lang";
constexpr std::string_view kLangWithCode = "--lang=";

// "en", "en-US", "en_GB": the language part of a desktop's language tag.
bool is_english_tag(std::string_view tag) {
    // The size is tested before tag[2] is read, so "en" alone is in range; "enm" is turned down.
    return tag.starts_with("en") && (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
}

}  // namespace

std::string_view language_code(Language language) {
    return language == Language::english ? "en" : "ru";
}

std::optional<Language> language_named(std::string_view code) {
    if (code == "ru") return Language::russian;
    if (code == "en") return Language::english;
    return std::nullopt;
}

std::optional<std::string> language_option(int argc, const char* const* argv) {
    std::optional<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A "--lang" with nothing after it leaves `given` as it was.
        if (arg == kLangOption && i + 1 < argc) {
            given = argv[++i];
        } else if (arg.starts_with(kLangWithCode)) {
            given = std::string(arg.substr(kLangWithCode.size()));
        }
    }
    return given;
}

Language choose_language(const std::optional<std::string>& given,
                         const std::optional<std::string>& remembered,
                         const std::vector<std::string>& desktop_languages) {
    // The order is the precedence: given "xx" and remembered "en" make English.
    for (const auto& code : {given, remembered}) {
        if (!code) continue;
        if (const auto named = language_named(*code)) return *named;
    }
    if (!desktop_languages.empty() && is_english_tag(desktop_languages.front())) return Language::english;
    return Language::russian;
}
