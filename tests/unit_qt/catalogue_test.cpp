// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues the game embeds: a count takes the form its number needs in each language, the English
// money and days come out as an English desktop writes them, and the Russian texts without a count stay as
// written.
#include <gtest/gtest.h>

#include "base/date_text.h"
#include "base/number_text.h"
#include "base/say.h"
#include "ui/qt/catalogue.h"

namespace {

// Each test starts and ends with the Russian texts as written.
class Catalogue : public ::testing::Test {
  protected:
    void TearDown() override {
        words::use_catalogue(nullptr);
        words::use_russian_counts(nullptr);
    }
};

std::string chips(int count, std::int64_t price) {
    return words::say("kazino", "Купить %n фишек за %1", nullptr, count).arg(base::money_text(price));
}

TEST_F(Catalogue, RussianCountsTakeTheirFormsAndOtherTextsStayAsWritten) {
    ui::qt::use_russian_counts();
    EXPECT_EQ(chips(1, 20000), "Купить 1 фишку за 20000$");
    EXPECT_EQ(chips(3, 20000), "Купить 3 фишки за 20000$");
    EXPECT_EQ(chips(5, 20000), "Купить 5 фишек за 20000$");
    EXPECT_EQ(chips(11, 20000), "Купить 11 фишек за 20000$");
    EXPECT_EQ(chips(21, 20000), "Купить 21 фишку за 20000$");
    EXPECT_EQ(words::say("kapitor_band", "Состояние за последние %n сезонов", nullptr, 12).str(),
              "Состояние за последние 12 сезонов");
    // The election's wait is the game's own text, the same for every count.
    for (int years : {1, 2, 3})
        EXPECT_EQ(words::say("social_ladder", "Перерыв в избирательстве 4 года, вам осталось ждать: %n",
                             nullptr, years)
                      .str(),
                  "Перерыв в избирательстве 4 года, вам осталось ждать: " + std::to_string(years));
    EXPECT_EQ(words::say("kapitor", "Конец сезона").str(), "Конец сезона");
    EXPECT_EQ(base::shown_date("03.01.2027"), "03.01.2027");
}

TEST_F(Catalogue, EnglishCountsMoneyAndDaysAsItsDesktopWritesThem) {
    ui::qt::use_english_texts("US");
    EXPECT_EQ(chips(1, 20000), "Buy 1 chip for $20,000");
    EXPECT_EQ(chips(100, 300000), "Buy 100 chips for $300,000");
    EXPECT_EQ(words::say("kapitor_band", "Состояние за последние %n сезонов", nullptr, 1).str(),
              "Fortune over the last 1 season");
    EXPECT_EQ(words::say("savegame", "Соранить игру").str(), "Save game");
    EXPECT_EQ(words::say("savegame", "Соранить игру", "load").str(), "Load game");
    EXPECT_EQ(base::shown_date("03.01.2027"), "1/3/27");
    ui::qt::use_english_texts("GB");
    EXPECT_EQ(base::shown_date("03.01.2027"), "03/01/2027");
}

}  // namespace
