// A sentence said in the player's language: its values land where the translation puts their places.
#include <gtest/gtest.h>

#include <cstring>

#include "base/say.h"

namespace {

std::string reordering_catalogue(const char*, const char* source) {
    if (std::strcmp(source, "%1 купил %2") == 0) return "%2 bought by %1";
    return source;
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

}  // namespace
