// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Languages = std::vector<std::string>;
// Checks how the game picks its language and the English region from a command-line option, a
// remembered choice and the desktop's list of tags. language_option takes the option out of argv,
// desktop_languages turns the environment's variables into a list, and choose_language weighs the
// three sources. Each test passes its input as arguments and sets no environment variable. An
// absent source is written as none, which is not the same as an empty string.
constexpr auto none = std::nullopt;

// A source that names no spoken language gives way to the next one: "de" given with "ru"
// remembered ends in Russian. "auto" on the command line skips the remembered choice too, so
// "auto" over "en" on a ru-RU desktop is Russian. Some languages the game does not speak, such as
// uk, be and kk, lead to Russian, but only when no tag in the list is spoken directly: {"uk"} with
// a region gives Russian, {"uk", "en"} English.
TEST(Language, TheCommandLineThenTheRememberedChoiceThenTheFirstDesktopLanguageTheGameSpeaks) {
    const struct {
        std::optional<std::string> given, remembered;
        // In order of preference: {"de", "ru", "en"} gives Russian because ru stands before en.
        Languages desktop;
        Language spoken;
    } cases[] = {
        {none, none, {}, Language::english},
        {none, none, {"C"}, Language::english},
        {none, none, {"en-US", "en-Latn-US", "en"}, Language::english},
        {none, none, {"en_GB"}, Language::english},
        {none, none, {"ru-RU", "en-US"}, Language::russian},
        {none, none, {"de", "en", "de_DE.UTF-8"}, Language::english},
        {none, none, {"de", "ru", "en"}, Language::russian},
        {none, none, {"de_DE.UTF-8"}, Language::english},
        {none, none, {"fr"}, Language::english},
        {none, none, {"uk_UA.UTF-8"}, Language::russian},
        {none, none, {"be", "kk"}, Language::russian},
        {none, none, {"uk", "en"}, Language::english},
        {none, none, {"eo"}, Language::english},
        {none, none, {"ukr"}, Language::english},
        {none, "en", {"ru-RU"}, Language::english},
        {none, "ru", {"en-US"}, Language::russian},
        {none, "auto", {"ru-RU"}, Language::russian},
        {none, "klingon", {"ru-RU"}, Language::russian},
        {"ru", "en", {"en-US"}, Language::russian},
        {"EN", "ru", {"ru-RU"}, Language::english},
        {"en_GB", "ru", {"ru-RU"}, Language::english},
        {"en-US", "ru", {"ru-RU"}, Language::english},
        {"Ru_ru.UTF-8", "en", {"en-US"}, Language::russian},
        {"auto", "en", {"ru-RU"}, Language::russian},
        {"AUTO", "ru", {"de"}, Language::english},
        {"de", "ru", {"en-US"}, Language::russian},
    };
    for (const auto& c : cases) {
        // The message shows only the first desktop tag, and front() is guarded because the list
        // may be empty.
        EXPECT_EQ(choose_language(c.given, c.remembered, c.desktop), c.spoken)
            << c.given.value_or("-") << " " << c.remembered.value_or("-") << " "
            << (c.desktop.empty() ? "-" : c.desktop.front());
    }
}

// The first variable is split at its colons with empty parts dropped, so "fr::ru" yields fr and
// ru. After it comes at most one locale, the first that is set of the other three in their order.
// An empty string counts as unset, so four empty strings give an empty list.
TEST(Language, TheDesktopsLanguagesAreLanguageThenTheLocaleOfMessages) {
    const struct {
        // Filled by position, so the order of its four fields decides which variable a case sets.
        LanguageVariables variables;
        Languages languages;
        Language spoken;
    } cases[] = {
        {{"de:en", nullptr, nullptr, "de_DE.UTF-8"}, {"de", "en", "de_DE.UTF-8"}, Language::english},
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, {"de_DE.UTF-8"}, Language::english},
        {{"de", nullptr, nullptr, nullptr}, {"de"}, Language::english},
        {{nullptr, nullptr, nullptr, "uk_UA.UTF-8"}, {"uk_UA.UTF-8"}, Language::russian},
        {{"uk", nullptr, nullptr, "C.UTF-8"}, {"uk", "C.UTF-8"}, Language::russian},
        {{nullptr, nullptr, nullptr, "C"}, {"C"}, Language::english},
        {{nullptr, nullptr, nullptr, nullptr}, {}, Language::english},
        {{"", "", "", ""}, {}, Language::english},
        {{nullptr, nullptr, nullptr, "ru_RU.UTF-8"}, {"ru_RU.UTF-8"}, Language::russian},
        {{"fr::ru", nullptr, nullptr, "en_US.UTF-8"}, {"fr", "ru", "en_US.UTF-8"}, Language::russian},
        {{nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, {"en_GB.UTF-8"}, Language::english},
        {{nullptr, nullptr, "en_US.UTF-8", "ru_RU.UTF-8"}, {"en_US.UTF-8"}, Language::english},
    };
    for (const auto& c : cases) {
        const Languages languages = desktop_languages(c.variables);
        EXPECT_EQ(languages, c.languages) << c.variables.language << " " << c.variables.lang;
        // With nothing given or remembered, the list alone decides.
        EXPECT_EQ(choose_language(none, none, languages), c.spoken)
            << (c.variables.language ? c.variables.language : "-") << " " << c.variables.lang;
    }
}

// The sources are asked in the same order as for the language, and US is the answer when no
// English tag names a region.
TEST(Language, TheEnglishRegionIsTheFirstAnEnglishTagNames) {
    EXPECT_EQ(english_region(none, none, {}), "US");
    EXPECT_EQ(english_region(none, none, {"de", "en", "en_GB.UTF-8"}), "GB");
    // "en" has no region, so the search goes on to the desktop, where the script part Latn is
    // passed over.
    EXPECT_EQ(english_region("en", none, {"en-Latn-AU"}), "AU");
    // The region comes back in capitals however the tag writes it.
    EXPECT_EQ(english_region("en-gb", "en_US", {"en-AU"}), "GB");
    EXPECT_EQ(english_region(none, "en_IE", {"ru_RU", "en-AU"}), "IE");
    // The regions of tags in other languages do not count.
    EXPECT_EQ(english_region(none, none, {"ru_RU", "de_DE"}), "US");
}

// "--lang=" gives an empty value, while a closing "--lang" with nothing after it gives none.
// Longer words that merely begin with "--lang" are not the option.
TEST(Language, TheOptionIsReadWhereverItStandsTheLastOneCounting) {
    const struct {
        std::vector<const char*> argv;
        std::optional<std::string> given;
    } cases[] = {
        {{"deltsar"}, none},
        {{"deltsar", "--help", "--lang", "en"}, "en"},
        {{"deltsar", "--lang=en", "--help"}, "en"},
        {{"deltsar", "--lang", "ru", "--lang=en"}, "en"},
        {{"deltsar", "--lang=xx"}, "xx"},
        {{"deltsar", "--lang="}, ""},
        {{"deltsar", "--lang"}, none},
        {{"deltsar", "--language=en", "--langen"}, none},
        {{"deltsar", "igra.dlr", "--lang", "en"}, "en"},
    };
    for (const auto& c : cases) {
        // The vector has no null pointer after its last argument, so the reading must stop at the
        // count.
        EXPECT_EQ(language_option(static_cast<int>(c.argv.size()), c.argv.data()), c.given) << c.argv.back();
    }
}

TEST(Language, TagsNameTheirLanguageInAnyCaseAndRegion) {
    for (const char* tag : {"en", "EN", "en_GB", "en-US", "En_us.UTF-8", "en@quot"})
        EXPECT_EQ(language_named(tag), Language::english) << tag;
    for (const char* tag : {"ru", "RU", "ru_RU.UTF-8", "ru-UA"})
        EXPECT_EQ(language_named(tag), Language::russian) << tag;
    // The language part must match whole: "eng" and "rus" are refused though they begin with a
    // known code. "auto" names no language and is recognised by follows_desktop instead.
    for (const char* tag : {"", "C", "eng", "e", "rus", "auto", "de_DE"})
        EXPECT_EQ(language_named(tag), none) << tag;
    EXPECT_TRUE(follows_desktop("auto"));
    EXPECT_TRUE(follows_desktop("Auto"));
    EXPECT_FALSE(follows_desktop("en"));
}

}  // namespace
