// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <QApplication>
#include <QTest>

#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/window_placement.h"

namespace {

using ui::qt::place_beside_main;

// Tests where windows are put on the desktop, first as pure geometry and then with real windows.
// Tables of rectangles check single placements, and a run through all opening orders of four
// companion sizes checks that they stay clear of what must remain visible. The Homes tests then
// show, move and hide two small forms through a backend to see which positions are kept.
struct Placement {
    const char* what;
    QRect main;
    std::vector<QRect> open;
    QRect room;
    QPoint wanted;
    // Without a value of its own the whole main window is to be kept clear. The default reads
    // main, so it must stay declared after it.
    QRect kept = main;
};

// A 300×200 screen beside a 400×300 main window; the main window's right edge is at x 499 and the gap is 8.
TEST(WindowPlacement, RightThenLeftThenBelowThenClearOfTheMainWindowThenACascade) {
    const QSize outer(300, 200);
    const QRect wide(0, 0, 1600, 1000);
    // Left: 1000 - 8 - 300 = 692, since on the right 1408 + 300 passes 1500. Below: 300 + 8 = 308.
    // Over another screen: its top 308 plus 32 gives 340. The cascade steps 32 px from the main
    // window's corner; from (100, 100) that is (132, 132), but x is held at 420 - 300 = 120.
    // Beside the panel: its right side 210 + 140, plus 8, gives 358, level with its top at 130.
    const std::vector<Placement> cases{
        {"right of the main window", {100, 50, 400, 300}, {}, wide, {508, 50}},
        {"below the screen already right of it",
         {100, 50, 400, 300},
         {{508, 50, 300, 200}},
         wide,
         {508, 258}},
        {"left when the right has no room", {1000, 50, 400, 300}, {}, QRect(0, 0, 1500, 1000), {692, 50}},
        {"below when neither side has room", {0, 0, 400, 300}, {}, QRect(0, 0, 500, 1000), {0, 308}},
        {"over another screen rather than the main window, its title bar clear of the other's",
         {0, 0, 400, 300},
         {{0, 308, 500, 692}},
         QRect(0, 0, 500, 1000),
         {0, 340}},
        {"a cascade when the desktop has no room at all",
         {0, 0, 400, 300},
         {},
         QRect(0, 0, 450, 350),
         {32, 32}},
        {"the cascade kept inside the desktop", {100, 100, 400, 300}, {}, QRect(0, 0, 420, 420), {120, 132}},
        {"over the main window's buttons, beside its panel, when nothing fits beside the window",
         {200, 100, 400, 300},
         {},
         QRect(0, 0, 700, 500),
         {358, 130},
         {210, 130, 140, 200}},
    };
    for (const Placement& c : cases) {
        const QPoint at = place_beside_main(outer, c.main, c.kept, c.open, c.room);
        EXPECT_EQ(at, c.wanted) << c.what;
        // Holds for the cascades too: whatever gets covered, the window itself must lie wholly on
        // the desktop.
        EXPECT_TRUE(c.room.contains(QRect(at, outer))) << c.what;
    }
}

TEST(WindowPlacement, CentredOverItsRaiserInsideTheDesktop) {
    const QRect room(0, 0, 1600, 1000);
    // 100 + (400 - 200) / 2 = 200 across, and 100 + (300 - 100) / 2 = 200 down.
    EXPECT_EQ(ui::qt::centre_over({200, 100}, {100, 100, 400, 300}, room), QPoint(200, 200));
    // The box is taller than its raiser: (300 - 600) / 2 = -150 would put its title bar off the
    // top, so y becomes 0.
    EXPECT_EQ(ui::qt::centre_over({200, 600}, {0, 0, 400, 300}, room), QPoint(100, 0));
    // Pulled back by its own size from the far edges: 1600 - 200 = 1400 and 1000 - 100 = 900.
    EXPECT_EQ(ui::qt::keep_inside({1500, 950}, {200, 100}, room), QPoint(1400, 900));
}

// The game's own windows as they open, with a window manager's frame: 4 px borders and a 28 px title bar.
QSize framed(int width, int height) {
    // Borders on both sides add 8 to the width; title bar and bottom border add 28 + 4 = 32 to the
    // height.
    return {width + 8, height + 32};
}
const QSize kMain = framed(659, 490);
// The main window's info panel, on its window's frame.
const QRect kPanel(4 + 9, 28 + 9, 270, 340);
const std::array<QSize, 4> kCompanions{framed(822, 355), framed(736, 410), framed(302, 432),
                                       framed(780, 670)};

// The flag chooses how strict the test is. Without room, a companion need only stay on the desktop
// and off the info panel.
struct Desktop {
    const char* what;
    QRect room;
    bool room_for_the_main_window;
};

// Buy/sell, the exchange, the bank and the charts opened in every order, each beside those already open, or
// where there is no room for it there, clear of their title bars.
TEST(WindowPlacement, TheCompanionsLeaveTheInfoPanelAndWhereThereIsRoomTheMainWindowUncovered) {
    // The main window is 667 px wide with its frame and the widest companion 830, so with the 8 px
    // gap they need 1505: more than 1366, less than 1600.
    const std::vector<Desktop> desktops{
        {"1366×768", {0, 0, 1366, 768}, false},
        {"1600×1000", {0, 0, 1600, 1000}, true},
        {"1920×1080 below a 32 px panel", {0, 32, 1920, 1048}, true},
        {"2560×1440", {0, 0, 2560, 1440}, true},
        {"3200×2000 at 200 %", {0, 0, 1600, 1000}, true},
    };
    for (const Desktop& desktop : desktops) {
        const QRect main(ui::qt::main_home(desktop.room), kMain);
        const QRect panel = kPanel.translated(main.topLeft());
        // Must start sorted, as next_permutation stops after the last order in sequence; from here
        // it goes through all 24.
        std::array<int, 4> order{0, 1, 2, 3};
        do {
            std::vector<QRect> open;
            for (int companion : order) {
                const QSize outer = kCompanions[companion];
                // The panel, not the whole main window, is passed as the part to keep clear, so
                // the main window's buttons may be covered on a small desktop.
                const QRect at(place_beside_main(outer, main, panel, open, desktop.room), outer);
                const std::string what = std::string(desktop.what) + ", screen " + std::to_string(companion) +
                                         " after " + std::to_string(open.size()) + " others";
                EXPECT_TRUE(desktop.room.contains(at)) << what;
                EXPECT_FALSE(at.intersects(panel)) << what;
                // Where the desktop has room: never one at the same place as another, hiding its title bar.
                for (const QRect& other : desktop.room_for_the_main_window ? open : std::vector<QRect>{}) {
                    // Compares only the top 32 px of each frame. Companions may overlap lower
                    // down, as long as each can still be seen and grabbed by its title bar.
                    EXPECT_FALSE(QRect(at.topLeft(), QSize(at.width(), 32))
                                     .intersects(QRect(other.topLeft(), QSize(other.width(), 32))))
                        << what;
                }
                if (desktop.room_for_the_main_window) {
                    EXPECT_FALSE(at.intersects(main)) << what;
                }
                // Added only after the checks, so a window is not compared with itself and the
                // next one is placed around it.
                open.push_back(at);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

class MainScreen final : public ui::Form {
  public:
    static constexpr const char* kName = "Main";
    MainScreen() : Form(kName, "Главное", {300, 200}) {
        add<ui::Button>("ok", ui::Rect{10, 10, 90, 24}, nullptr, "OK");
    }
};

class Companion final : public ui::Form {
  public:
    static constexpr const char* kName = "Companion";
    Companion() : Form(kName, "Рядом", {200, 150}) {
        add<ui::Button>("ok", ui::Rect{10, 10, 90, 24}, nullptr, "OK");
    }
};

// Shows the main screen before each test, so that companions have a window to be placed beside.
// The backend is a member and so outlives TearDown, which begins the program on it once more.
class Homes : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::Program::begin(backend);
        ui::screen<MainScreen>().show();
    }
    void TearDown() override { ui::Program::begin(backend); }
    ui::qt::FormWindow& window(ui::Form& form) { return backend.window_for(form); }
    ui::qt::FormWindow& main() { return window(ui::screen<MainScreen>()); }
    // Moves the main window while the companion is hidden, so the position returned is the one
    // chosen on showing it again. Each call shifts the main window by a further kMainMoved.
    QPoint reopened(ui::Form& companion) {
        companion.hide();
        main().move(main().pos() + kMainMoved);
        companion.show();
        return window(companion).pos();
    }
    static constexpr QPoint kMainMoved{50, 40};
    ui::qt::QtBackend backend;
};

TEST_F(Homes, AScreenLeftWhereItOpenedFollowsTheMainWindowAndOneThePlayerMovedStays) {
    Companion& companion = ui::screen<Companion>();
    companion.show();
    const QPoint home = window(companion).pos();
    EXPECT_EQ(reopened(companion), home + kMainMoved);
    const QPoint moved = home + QPoint(30, 20);
    window(companion).move(moved);
    // The main window has by now moved twice, (100, 80) in all, and the companion still opens
    // where it was put by hand.
    EXPECT_EQ(reopened(companion), moved);
}

TEST_F(Homes, OpeningAScreenAlreadyOpenRaisesItAndGivesItTheFocus) {
    Companion& companion = ui::screen<Companion>();
    companion.show();
    main().activateWindow();
    // Activation arrives through the event loop, so it is waited for. Unless the main window
    // really has the focus first, the last check could pass without the second show doing
    // anything.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main(); }, 2000));
    companion.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window(companion); }, 2000));
}

}  // namespace
