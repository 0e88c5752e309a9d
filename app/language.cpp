// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Decides which language the game speaks and which English region its dates follow. The choice
// draws on three sources in falling order: the code from the command line, the remembered one and
// the desktop's list, which desktop_languages gathers from environment variables. Tags from all of
// them are cut down by language_part and region_part before comparison, so case, region and code
// set do not matter to the language. Nothing is stored or printed here; the functions work on what
// they are given, apart from the one that reads the environment.
constexpr std::string_view kLangOption = "--lang";
constexpr std::string_view kLangWithCode = "--lang=";
constexpr std::string_view kFollowDesktop = "auto";

// The languages of the lands where Russian is commonly read as a second language: a desktop in one of them
// that names neither Russian nor English gets the game in Russian.
constexpr std::array<std::string_view, 16> kReadRussian{"uk", "be", "kk", "ky", "tg", "uz", "tk", "hy",
                                                        "az", "ka", "tt", "ba", "cv", "ce", "os", "sah"};

// Changes only ASCII letters, so the result does not depend on the process locale.
std::string lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// "en_GB.UTF-8@euro", "en-Latn-US": the language part before the region, the script or the code set.
std::string language_part(std::string_view tag) {
    return lower(tag.substr(0, tag.find_first_of("_-.@")));
}

// "en_GB.UTF-8", "en-GB": the region, upper case; empty where the tag names none. A script ("Latn") is
// passed over.
std::string region_part(std::string_view tag) {
    // The code set goes first: otherwise the part after "_" in "en_GB.UTF-8" would read "GB.UTF"
    // and not be seen as a region.
    tag = tag.substr(0, tag.find_first_of(".@"));
    while (true) {
        const std::size_t mark = tag.find_first_of("_-");
        if (mark == std::string_view::npos) return {};
        tag.remove_prefix(mark + 1);
        const std::string_view part = tag.substr(0, tag.find_first_of("_-"));
        // Only a two-character part counts. In "en-Latn-US" the loop passes over "Latn" by its
        // length and returns "US" on the next turn.
        if (part.size() == 2) {
            std::string region(part);
            for (char& c : region) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
            return region;
        }
    }
}

bool reads_russian(std::string_view tag) {
    return std::ranges::find(kReadRussian, language_part(tag)) != kReadRussian.end();
}

void add_list(std::vector<std::string>& languages, const char* list) {
    if (!list) return;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // Empty entries are dropped, so "de::en" gives "de" and "en".
        if (const std::string_view one = rest.substr(0, colon); !one.empty()) languages.emplace_back(one);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
}

// An empty variable counts as not set, so an empty LC_ALL lets LC_MESSAGES or LANG speak.
const char* first_set(std::initializer_list<const char*> values) {
    for (const char* value : values) {
        if (value && *value) return value;
    }
    return nullptr;
}

}  // namespace

std::optional<Language> language_named(std::string_view tag) {
    const std::string language = language_part(tag);
    if (language == "ru") return Language::russian;
    if (language == "en") return Language::english;
    return std::nullopt;
}

bool follows_desktop(std::string_view code) {
    return lower(code) == kFollowDesktop;
}

std::optional<std::string> language_option(int argc, const char* const* argv) {
    std::optional<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A "--lang" with no argument after it leaves an earlier value standing; refusing it is
        // left to check_language.
        if (arg == kLangOption && i + 1 < argc) {
            given = argv[++i];
        } else if (arg.starts_with(kLangWithCode)) {
            given = std::string(arg.substr(kLangWithCode.size()));
        }
    }
    return given;
}

std::vector<std::string> desktop_languages(const LanguageVariables& variables) {
    std::vector<std::string> languages;
    // The LANGUAGE list is added before the locale, and the order matters: choose_language takes
    // the first tag it can use.
    add_list(languages, variables.language);
    add_list(languages, first_set({variables.lc_all, variables.lc_messages, variables.lang}));
    return languages;
}

std::vector<std::string> desktop_languages() {
    return desktop_languages(
        {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

Language choose_language(const std::optional<std::string>& given,
                         const std::optional<std::string>& remembered,
                         const std::vector<std::string>& desktop_languages) {
    const bool follow = given && follows_desktop(*given);
    // With "auto" given, the remembered code is replaced by nothing and the loop falls through to
    // the desktop. A given code such as "de" names no language of the game, so the remembered one
    // is tried next.
    for (const auto& code : {given, follow ? std::nullopt : remembered}) {
        if (!code) continue;
        if (const auto named = language_named(*code)) return *named;
    }
    for (const std::string& tag : desktop_languages) {
        if (const auto named = language_named(tag)) return *named;
    }
    // Reached only when no tag names Russian or English: "de:uk" gives Russian, whereas "uk:en"
    // has already returned English above.
    return std::ranges::any_of(desktop_languages, reads_russian) ? Language::russian : Language::english;
}

std::string english_region(const std::optional<std::string>& given,
                           const std::optional<std::string>& remembered,
                           const std::vector<std::string>& desktop_languages) {
    std::vector<std::string> tags = desktop_languages;
    // Each code is put at the front, so the given one, inserted last, ends up before the
    // remembered one.
    for (const auto& code : {remembered, given}) {
        if (code) tags.insert(tags.begin(), *code);
    }
    for (const std::string& tag : tags) {
        if (language_named(tag) != Language::english) continue;
        // An English tag without a region does not end the search: a remembered "en" followed by a
        // desktop "en_GB" gives "GB".
        if (std::string region = region_part(tag); !region.empty()) return region;
    }
    return "US";
}
