// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence said in the player's language: its values land where the translation puts their places.
#include <gtest/gtest.h>

#include <cstring>

#include "base/say.h"

namespace {

std::string reordering_catalogue(const char*, const char* source, const char*, int) {
    if (std::strcmp(source, "%1 купил %2") == 0) return "%2 bought by %1";
    return source;
}

// English forms of one counted text, as Qt's catalogue picks them: one, else other; a second use of the
// same source told apart by its note.
std::string counting_catalogue(const char*, const char* source, const char* disambiguation, int count) {
    if (disambiguation && std::strcmp(disambiguation, "load") == 0) return "Load game";
    if (std::strcmp(source, "%n фишек за %1") != 0) return source;
    return count == 1 ? "%n chip for %1" : "%n chips for %1";
}

// The Russian forms: one (1, 21, 101), few (2-4, 22-24), many (the rest, 11-14 among them).
std::string russian_forms(const char*, const char* source, const char*, int count) {
    if (std::strcmp(source, "%n фишек за %1") != 0) return "не тот текст";
    const int tens = count % 100 / 10;
    const int last = count % 10;
    if (tens != 1 && last == 1) return "%n фишку за %1";
    if (tens != 1 && last >= 2 && last <= 4) return "%n фишки за %1";
    return "%n фишек за %1";
}

struct CatalogueInUse {
    explicit CatalogueInUse(words::Catalogue catalogue) { words::use_catalogue(catalogue); }
    ~CatalogueInUse() { words::use_catalogue(nullptr); }
};

TEST(Say, RussianTextsStayAsWrittenAndTakeTheirValues) {
    EXPECT_TRUE(words::speaks_russian());
    EXPECT_EQ(words::say("t", "Банк").str(), "Банк");
    EXPECT_EQ(words::say("t", "%1 купил %2 за %1").arg("Вася").arg(5).str(), "Вася купил 5 за Вася");
    // A value's own marks, and places without a value, are left as they are.
    EXPECT_EQ(words::say("t", "%1 и %2, 100%3").arg("%2").arg("б").str(), "%2 и б, 100%3");
}

TEST(Say, ATranslationOrdersTheValuesItsOwnWay) {
    const CatalogueInUse english(reordering_catalogue);
    EXPECT_FALSE(words::speaks_russian());
    EXPECT_EQ(words::say("t", "%1 купил %2").arg("Vasya").arg("a bar").str(), "a bar bought by Vasya");
    EXPECT_EQ(words::say("t", "Банк").str(), "Банк");
}

TEST(Say, ACountPicksItsFormAndShowsAtEachPlace) {
    EXPECT_EQ(words::say("t", "%n фишек за %1", nullptr, 5).arg("10$").str(), "5 фишек за 10$");
    {
        const CatalogueInUse english(counting_catalogue);
        EXPECT_EQ(words::say("t", "%n фишек за %1", nullptr, 1).arg("$10").str(), "1 chip for $10");
        EXPECT_EQ(words::say("t", "%n фишек за %1", nullptr, 1500).arg("$10").str(), "1,500 chips for $10");
        EXPECT_EQ(words::say("t", "Соранить игру", "load").str(), "Load game");
        // Without a count a %n is an ordinary text.
        EXPECT_EQ(words::say("t", "100%n").str(), "100%n");
    }
    words::use_russian_counts(russian_forms);
    const struct {
        int count;
        const char* said;
    } cases[] = {{1, "1 фишку за 10$"},      {2, "2 фишки за 10$"},   {4, "4 фишки за 10$"},
                 {5, "5 фишек за 10$"},      {11, "11 фишек за 10$"}, {12, "12 фишек за 10$"},
                 {21, "21 фишку за 10$"},    {22, "22 фишки за 10$"}, {100, "100 фишек за 10$"},
                 {1000, "1000 фишек за 10$"}};
    for (const auto& c : cases)
        EXPECT_EQ(words::say("t", "%n фишек за %1", nullptr, c.count).arg("10$").str(), c.said) << c.count;
    // The Russian forms are asked for counted texts only; the others stay as written.
    EXPECT_EQ(words::say("t", "Банк").str(), "Банк");
    words::use_russian_counts(nullptr);
}

}  // namespace
