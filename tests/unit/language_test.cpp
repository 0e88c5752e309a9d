/*
 * Checks how the language is settled: language_option takes the code from the arguments,
 * choose_language weighs it against the remembered code and the desktop's list, and language_named
 * and language_code convert between codes and values. All inputs are passed in, so the results do
 * not depend on the machine's own settings.
 */
#include "app/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Languages = std::vector<std::string>;
constexpr auto none = std::nullopt;

// A code that is not known falls through to the next source: "de" given with "en" remembered is
// English, and "klingon" remembered leaves the choice to the desktop. Of the desktop's list only
// the first entry counts, so German before English gives the default, Russian. "enm" shows that
// beginning with "en" is not enough without a separator after it.
TEST(Language, TheCommandLineThenTheRememberedChoiceThenTheDesktopsFirstLanguage) {
    const struct {
        std::optional<std::string> given, remembered;
        Languages desktop;
        Language spoken;
    } cases[] = {
        {none, none, {}, Language::russian},
        {none, none, {"C"}, Language::russian},
        {none, none, {"en-US", "en-Latn-US", "en"}, Language::english},
        {none, none, {"en"}, Language::english},
        {none, none, {"en_GB"}, Language::english},
        {none, none, {"ru-RU", "en-US"}, Language::russian},
        {none, none, {"de-DE", "en-US"}, Language::russian},
        {none, none, {"eo"}, Language::russian},
        {none, none, {"enm"}, Language::russian},
        {none, "en", {"ru-RU"}, Language::english},
        {none, "ru", {"en-US"}, Language::russian},
        {none, "klingon", {"en-US"}, Language::english},
        {"ru", "en", {"en-US"}, Language::russian},
        {"en", "ru", {"ru-RU"}, Language::english},
        {"de", "en", {"ru-RU"}, Language::english},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose_language(c.given, c.remembered, c.desktop), c.spoken)
            << c.given.value_or("-") << " " << c.remembered.value_or("-") << " "
            << (c.desktop.empty() ? "-" : c.desktop.front());
    }
}

// An empty value after the equals sign is still a given value, while "--lang" with nothing after
// it counts as not given. "--language=en" and "--langen" must not match by their beginning.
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
        EXPECT_EQ(language_option(static_cast<int>(c.argv.size()), c.argv.data()), c.given) << c.argv.back();
    }
}

TEST(Language, CodesGoBothWays) {
    for (Language language : {Language::russian, Language::english})
        EXPECT_EQ(language_named(language_code(language)), language);
    // Codes are compared exactly, so capitals are not accepted.
    EXPECT_EQ(language_named("EN"), none);
    EXPECT_EQ(language_named(""), none);
}

}  // namespace
