// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen_effects.h"
#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "tests/unit/test_support.h"
#include "ui/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// A casino with chips enough for every bet and pull of a test.
class CasinoTable : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        show_effects_on(screen_effects());
        ui::Program::begin(backend);
        set("call10", 20);
        set("cs10", 200);
        set("call5", 20);
        set("cs5", 100);
    }
    void TearDown() override { ui::Program::begin(backend); }

    kazino& screen() { return ui::screen<kazino>(); }
    void set(const std::string& name, i32 value) { *std::get<i32*>(screen().variables().at(name)) = value; }
    void click(const std::string& button) {
        static_cast<ui::Button*>(screen().control(button))->player_click();
    }
    void bet(const std::vector<int>& cells) {
        for (int cell : cells) click("cmds" + std::to_string(cell));
    }
    void spin(double r) {
        module1().random.queue_draw(r);
        click("cmdgo");
    }
    const ui::PictureMarks& grid() {
        return static_cast<ui::Picture*>(screen().control("picsetka"))->marks();
    }
    const ui::PictureMarks& wheel() {
        return static_cast<ui::Picture*>(screen().control("picruletka"))->marks();
    }

    NoPlayer player;
    ui::HeadlessBackend backend{player};
};

// The bets of a game lie on their cells; a spin clears them and marks the slot it stopped on, on the grid
// and on the wheel alike, a win or a loss, slot 0 (no cell) included.
TEST_F(CasinoTable, SpinMarksWhereTheWheelStopped) {
    struct Case {
        std::vector<int> bets;
        double draw;
        int stopped;
    };
    for (const Case& c : {Case{{1, 5, 9}, 0.42, 5}, Case{{2}, 0.42, 5}, Case{{3, 12}, 0.99, 12},
                          Case{{4}, 0.0, 0}, Case{{1, 2, 3, 4, 5, 6}, 0.25, 3}}) {
        const std::optional<int> before = grid().picked;
        bet(c.bets);
        EXPECT_EQ(grid().marked, c.bets);
        EXPECT_EQ(grid().picked, before) << "a bet keeps the last spin's mark";
        spin(c.draw);
        EXPECT_TRUE(grid().marked.empty());
        EXPECT_EQ(grid().picked, c.stopped);
        EXPECT_EQ(wheel().picked, c.stopped);
        EXPECT_TRUE(wheel().marked.empty());
    }
}

// The marks are the table's own: a refused spin and a pull of the lohotron, which reuses the last random
// result, leave them as they were.
TEST_F(CasinoTable, OtherPlaysLeaveTheMarks) {
    click("cmdgo");
    EXPECT_EQ(grid().picked, std::nullopt) << "a spin without bets stops nowhere";
    bet({7});
    spin(0.58);
    bet({8});
    const ui::PictureMarks shown = grid();
    ASSERT_EQ(shown.picked, 7);
    for (double r : {0.0, 0.5, 0.9}) module1().random.queue_draw(r);
    click("cmdgoloh");
    EXPECT_EQ(grid(), shown);
    EXPECT_EQ(wheel().picked, 7);
}

}  // namespace
