// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "app/kapitor.h"
#include "app/screen_effects.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// Plays purchases, sales, hirings and dismissals on the buyshell screen through its buttons and
// boxes, and checks the game state and the Kapitor screen after them. The fixture starts a
// headless game at known prices; the tests then click as the player would and read the figures
// back. This player closes modal runs, cancels questions and joins the text of all message boxes
// into one string, so an empty string at the end means that no box with text appeared.
class NoPlayer final : public ui::Automation {
  public:
    void run_modal(ui::Form&) override {}
    void message_shown(const std::string& text, const std::string&, ui::Icon) override { messages += text; }
    std::optional<std::string> answer_input(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
    std::string messages;
};

// A game started without questions, with everything affordable at a price of 1000 and enough workers.
class BoxProtocol : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        show_effects_on(screen_effects());
        ui::Program::begin(backend);
        // These two values go in before the first reference to Kapitor, because that reference
        // creates the screen.
        game().run.zanovo = -1;
        game().sloznost = 1;
        ui::screen<Kapitor>();
        GameState& s = game();
        for (Building& b : s.buildings) b.cena = 1000;
        for (Possession& p : s.possessions) p.cena = 1000;
        for (Staff& member : s.staff) member.cena = 1000;
        s.cenarabochego = 0;
        // The worker's price is zero for these clicks, and the cash is set only after them, so
        // each test starts from exactly 100000.
        for (int i = 0; i < 50; ++i) click("cmdraboci");
        s.nalichnie = 100000;
    }
    void TearDown() override { ui::Program::begin(backend); }

    buyshell& screen() { return ui::screen<buyshell>(); }
    void click(const std::string& button) {
        // The cast is unchecked: the name must belong to a Button of this screen.
        static_cast<ui::Button*>(screen().control(button))->player_click();
    }

    // Must stay declared before backend, which is constructed from it; members are initialised in
    // order of declaration.
    NoPlayer player;
    ui::HeadlessBackend backend{player};
};

}  // namespace

// The player's click on an owned item's box sells it once; a mark shown from code sells nothing.
TEST_F(BoxProtocol, TheBoxOfABoughtItemStaysTickedAndThePlayersClickSellsOnce) {
    GameState& s = game();
    for (BuildingIndex b : kAllBuildings) {
        click("cmd" + std::string(info(b).key));
        ASSERT_EQ(s.buildings[b].flag, -1) << info(b).key;
        ASSERT_TRUE(screen().box(b)->checked()) << info(b).key;
        // A mark changed from code must leave the item owned. The tick is then put back, because
        // the player's click toggles the box and only a ticked one turns into a sale.
        screen().box(b)->set_checked(false);
        ASSERT_EQ(s.buildings[b].flag, -1) << info(b).key;
        screen().box(b)->set_checked(true);
        screen().box(b)->player_click();
        EXPECT_EQ(s.buildings[b].flag, 0) << info(b).key;
        EXPECT_EQ(s.buildings[b].est, 0) << info(b).key;
        // Buying takes 1000 and selling returns half of it: 100000 - 1000 + 500 = 99500.
        EXPECT_EQ(s.nalichnie, 99500) << info(b).key;
        EXPECT_EQ(s.normakredita, 5000) << info(b).key;
        EXPECT_EQ(s.nedvizimost, 0) << info(b).key;
        EXPECT_EQ(s.dohod, 0) << info(b).key;
        // Each item starts from the same cash, so the expected 99500 holds for every round of the
        // loop.
        s.nalichnie = 100000;
    }
    for (PossessionIndex p : kAllPossessions) {
        click("cmd" + std::string(info(p).key));
        ASSERT_EQ(s.possessions[p].flag, -1) << info(p).key;
        screen().box(p)->player_click();
        EXPECT_EQ(s.possessions[p].flag, 0) << info(p).key;
        EXPECT_EQ(s.nalichnie, 99500) << info(p).key;
        EXPECT_EQ(s.normakredita, 5000) << info(p).key;
        s.nalichnie = 100000;
    }
    EXPECT_EQ(s.rashod, 0);
    // The cash was set back to 100000 directly in the state after the last sale, which does not
    // touch the field, so it still shows that sale's figure.
    EXPECT_EQ(ui::screen<Kapitor>().txtnalichnie->text(), "99500");
    EXPECT_EQ(player.messages, "");
}

TEST_F(BoxProtocol, ThePlayersClickOnAHiredStaffBoxDismissesAndHidesTheButtons) {
    GameState& s = game();
    Kapitor& main = ui::screen<Kapitor>();
    click("cmdvrach");
    click("cmdadvokat");
    click("cmdohrana");
    ASSERT_TRUE(main.cmdhospital->visible());
    ASSERT_TRUE(main.cmdup->visible());
    EXPECT_EQ(s.rashod, 300);
    screen().box(StaffIndex::vrach)->player_click();
    EXPECT_FALSE(main.cmdzdorovie->visible());
    EXPECT_FALSE(main.cmdhospital->visible());
    // Dismissing vrach hides two buttons but leaves cmdup, which is gone only after advokat and
    // ohrana are dismissed too.
    EXPECT_TRUE(main.cmdup->visible());
    screen().box(StaffIndex::advokat)->player_click();
    screen().box(StaffIndex::ohrana)->player_click();
    EXPECT_FALSE(main.cmdup->visible());
    for (StaffIndex kind : kAllStaff) {
        EXPECT_EQ(s.staff[kind].flag, 0);
        EXPECT_EQ(s.staff[kind].est, 0);
    }
    EXPECT_EQ(s.rashod, 0);
    // Three hirings at 1000 each take 3000, and a dismissal gives nothing back, unlike the sale of
    // an item.
    EXPECT_EQ(s.nalichnie, 97000);
}

// The side buttons under the info panel close up: whichever are shown stand one under the other from the
// top, in their own order, whatever was hired or dismissed first.
TEST_F(BoxProtocol, ShownSideButtonsStandWithoutGaps) {
    Kapitor& main = ui::screen<Kapitor>();
    click("cmdadvokat");
    click("cmdvrach");
    const int top = main.cmdup->rect().y;
    // The distance between the first two buttons serves as the unit for all later positions, so
    // the test depends on no fixed coordinates. It must exceed a button's height, or they would
    // overlap.
    const int step = main.cmdzdorovie->rect().y - top;
    ASSERT_GT(step, main.cmdup->rect().h);
    EXPECT_EQ(main.cmdhospital->rect().y, top + 2 * step);
    screen().box(StaffIndex::advokat)->player_click();
    EXPECT_EQ(main.cmdzdorovie->rect().y, top);
    EXPECT_EQ(main.cmdhospital->rect().y, top + step);
    // Hired last this time, advokat still gets its button back at the top, and cmdzdorovie moves
    // down one step.
    click("cmdadvokat");
    EXPECT_EQ(main.cmdup->rect().y, top);
    EXPECT_EQ(main.cmdzdorovie->rect().y, top + step);
}
