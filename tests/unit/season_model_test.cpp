// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "app/kapitor.h"
#include "app/screen_effects.h"
#include "game/deals/stake_prices.h"
#include "game/season/market.h"
#include "game/season/prices.h"
#include "screens/module1.h"
#include "screens/season/report.h"
#include "screens/trade/buyshell.h"
#include "tests/unit/test_support.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// A fresh game as the start-up leaves it, every question left unanswered.
class Season : public ::testing::Test {
  protected:
    // Kapitor is referenced after begin() so that it is created in the program run that the test
    // uses.
    void SetUp() override {
        reset_module1();
        module1().random.make_repeatable(1);
        ui::Program::begin(backend);
        show_effects_on(screen_effects());
        ui::screen<Kapitor>();
    }
    void TearDown() override { ui::Program::begin(backend); }

    // A reference into the running game, so a test can both prepare a company through it and read
    // the result.
    static Company& company(CompanyIndex c) { return game().companies[c]; }
    static void draw(std::initializer_list<double> rs) {
        for (double r : rs) module1().random.queue_draw(r);
    }
    // The twenty company draws after the windfall, all zero but those given.
    static void quiet_company_draws() {
        for (int i = 0; i < 20; ++i) draw({0});
    }

    NoPlayer player;
    ui::HeadlessBackend backend{player};
};

}  // namespace

// Microsoft shows the whole sum: 5000000 + 250000 − 600000 − 100000 = 4550000.
TEST_F(Season, ValueMovesByItsStepBadNewsDragAndWindfall) {
    game().sloznost = 2;
    company(CompanyIndex::microsoft).krizis = 2;
    company(CompanyIndex::ibm).krizis = 5;
    company(CompanyIndex::oil).krizis = 1;
    // round(0.0755 × 53) = 4: oil's slot on "Средне"
    draw({0.0755});
    draw({0.5, 0.5, 0, 0, 0.25, 0.25});
    for (int i = 0; i < 14; ++i) draw({0});
    cennikbirza(game(), module1().random);

    // The 1 + 6 + 14 = 21 queued draws must all have been taken. A leftover would mean that the
    // calculation asks for fewer numbers than the test assumes, and the expected values rest on
    // which draw goes where.
    EXPECT_EQ(module1().random.queued_left(), 0u);
    // +250000 of its step, −2 × 300000 of news, −2 × 0.5 × 100000 of drag
    EXPECT_EQ(company(CompanyIndex::microsoft).stoimost, 4550000);
    EXPECT_EQ(company(CompanyIndex::ibm).stoimost, 2750000);
    EXPECT_EQ(company(CompanyIndex::mara).stoimost, 5085000);
    EXPECT_EQ(company(CompanyIndex::oil).stoimost, 12600000);
    EXPECT_EQ(company(CompanyIndex::kodak).stoimost, 2500000);
}

TEST_F(Season, WindfallOutsideTheCompaniesAndTheTableReachesNobody) {
    struct Case {
        i16 sloznost;
        double r;
    };
    // slot 0; the top slot 57 on "Трудно"; an odd difficulty drawing beyond the table or below it
    const Case cases[] = {{1, 0}, {3, 0.99999}, {20, 0.99}, {-20, 0.5}};
    for (const Case& c : cases) {
        // The framework has already run this once for the test; running it again puts the
        // companies back at their start values for each case.
        SetUp();
        game().sloznost = c.sloznost;
        draw({c.r});
        // Zero draws give no step, so a value that differs from start_value here would have to
        // come from the windfall.
        quiet_company_draws();
        cennikbirza(game(), module1().random);
        for (CompanyIndex i : kAllCompanies)
            EXPECT_EQ(company(i).stoimost, info(i).start_value) << c.sloznost << " " << info(i).key;
    }
}

TEST_F(Season, DerivedFiguresStayExactWhereTheProductsLeaveTheRange) {
    // The expected figures equal the value / 400, the value / 1000 and the value × pr / 10000,
    // rounded: 5368709.12, 2147483.65 and 21474836.47 for this company. The product 2147483647 ×
    // 100 on the way to the last does not fit 32 bits, though the result does.
    company(CompanyIndex::microsoft).stoimost = 2147483647;
    company(CompanyIndex::microsoft).pr = 100;
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int.
    company(CompanyIndex::ibm).stoimost = -2147483647 - 1;
    company(CompanyIndex::ibm).pr = 1;
    poroverkabirza(game());

    EXPECT_EQ(company(CompanyIndex::microsoft).stoimostakcii, 5368709);
    EXPECT_EQ(company(CompanyIndex::microsoft).prodazaakcii, 2147484);
    EXPECT_EQ(company(CompanyIndex::microsoft).dahod, 21474836);
    EXPECT_EQ(company(CompanyIndex::ibm).stoimostakcii, -5368709);
    EXPECT_EQ(company(CompanyIndex::ibm).prodazaakcii, -2147484);
    EXPECT_EQ(company(CompanyIndex::ibm).dahod, -214748);
}

TEST_F(Season, ReportShowsSevenLinesAndGrowsForTheEighthAndNinth) {
    et& report = ui::screen<et>();
    auto line = [&](int i) { return static_cast<ui::TextField*>(report.control(ui::array_element("t", i))); };
    auto* cmdok = report.control("cmdok");
    const ui::Size laid_out = report.size();
    EXPECT_FALSE(line(7)->visible());
    EXPECT_GE(cmdok->rect().y, line(6)->rect().y + line(6)->rect().h);

    for (int i = 0; i < 7; ++i) report.write_line(i, "строка " + std::to_string(i));
    EXPECT_EQ(line(0)->text(), "строка 0");
    EXPECT_EQ(line(6)->text(), "строка 6");
    EXPECT_EQ(report.size().h, laid_out.h);
    EXPECT_FALSE(line(7)->visible());

    report.write_line(7, "строка 7");
    report.write_line(8, "строка 8");
    for (int i : {7, 8}) {
        EXPECT_TRUE(line(i)->visible());
        EXPECT_EQ(line(i)->text(), "строка " + std::to_string(i));
    }
    EXPECT_GE(cmdok->rect().y, line(8)->rect().y + line(8)->rect().h);
    EXPECT_GE(report.size().h, cmdok->rect().y + cmdok->rect().h);
    EXPECT_GT(report.size().h, laid_out.h);

    // A line beyond every line a season can bring writes nowhere.
    report.write_line(9, "лишняя");
    EXPECT_EQ(line(8)->text(), "строка 8");
}

// Each program run has its own buy/sell screen; the prices drawn reach the fields of the one that exists.
TEST_F(Season, PricesReachTheFieldsOfEachNewBuySellScreen) {
    for (const double r : {0.0, 0.5}) {
        // A new program run gets new screens, while the game is carried over from the pass before.
        // The prices must therefore reach the new screen's fields and not those of the earlier
        // one.
        ui::Program::begin(backend);
        ui::screen<Kapitor>();
        for (int i = 0; i < 19; ++i) draw({r});
        cennik(game(), module1().random, effects());
        const buyshell& screen = ui::screen<buyshell>();
        EXPECT_EQ(screen.price_field("cenarabochego")->text(), std::to_string(game().cenarabochego));
        EXPECT_EQ(screen.price_field("cenacastle")->text(),
                  std::to_string(game().possessions[PossessionIndex::castle].cena));
    }
}
