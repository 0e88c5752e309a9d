// SPDX-License-Identifier: GPL-3.0-or-later
// The game's companion screens in separate windows on a real X server with openbox (run_on_x.sh), at the
// desktop size the test is run on: no window lost behind an icon, none with its title bar off the screen,
// whatever places the settings held, and no key that repeats a deal made with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/kapitor.h"
#include "app/startup.h"
#include "screens/module1.h"
#include "tests/unit_qt/game_start.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/saved_places.h"

namespace {

struct Companion {
    const char* button;
    const char* screen;
};

const std::vector<Companion> kCompanions{
    {"cmdbuyshell", "buyshell"}, {"cmdbizja", "birja"},     {"cmdbankir", "bankir"},
    {"vmdhelp2", "help2"},       {"cmdgrafiki", "grafiki"},
};

class OnXGame : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
        reset_module1();
        module1().random.make_repeatable(1);
    }
    // The windows of the screens closed go before the next test's first window opens.
    void TearDown() override {
        ui::Program::current().end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void start(const QString& settings = {}) {
        if (!settings.isEmpty())
            backend.keep_places_across_runs(std::make_unique<ui::qt::SavedPlaces>(settings));
        ui::Program::begin(backend);
        start_program();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        settled_frame(main());
    }
    ui::qt::FormWindow& main() { return backend.window_for(ui::screen<Kapitor>()); }
    ui::Form& screen(const char* name) { return *ui::Program::current().find(name); }
    QWidget& widget(ui::Form& form, const char* control) {
        return *backend.window_for(form).widget_of(*form.control(control));
    }
    // The player's click on a button of the main screen, from the main window in front.
    void press(const char* button) {
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        QTest::mouseClick(&widget(ui::screen<Kapitor>(), button), Qt::LeftButton);
    }
    ui::qt::FormWindow& opened(const Companion& companion) {
        press(companion.button);
        ui::qt::FormWindow& window = backend.window_for(screen(companion.screen));
        settled_frame(window);
        return window;
    }
    QRect room() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    StartOnly play;
    ui::qt::QtBackend backend{&play};
};

TEST_F(OnXGame, AMinimisedCompanionComesBackByItsButtonInFrontWithTheKeyboard) {
    start();
    for (const Companion& companion : kCompanions) {
        ui::qt::FormWindow& window = opened(companion);
        window.showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); })) << companion.screen;
        press(companion.button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized() && window.isActiveWindow(); }))
            << companion.screen;
        EXPECT_TRUE(window.isVisible()) << companion.screen;
    }
}

// A companion the player has not moved follows the main window; one he moved stays where he put it.
TEST_F(OnXGame, TheCompanionsAtTheirHomesFollowTheMovedMainWindow) {
    start();
    ui::qt::FormWindow& shop = opened(kCompanions[0]);
    ui::qt::FormWindow& bank = opened(kCompanions[2]);
    bank.move(bank.pos() + QPoint(0, 30));
    const QRect shop_at = settled_frame(shop);
    const QRect bank_at = settled_frame(bank);
    const QPoint by(0, 40);
    main().move(main().pos() + by);
    settled_frame(main());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shop.frameGeometry().topLeft() == shop_at.topLeft() + by; }))
        << shop.frameGeometry().y() << " from " << shop_at.y();
    EXPECT_EQ(settled_frame(bank).topLeft(), bank_at.topLeft());
}

// The charts of a game that has ended, opened from its summary while the main window is hidden: on the
// screen with their title bar, at the size the player last gave the charts.
TEST_F(OnXGame, TheSummarysChartsOpenOnTheScreenAtThePlayersSize) {
    start();
    ui::qt::FormWindow& charts = opened(kCompanions[4]);
    const QSize players = charts.size() + QSize(60, 40);
    charts.resize(players);
    settled_frame(charts);
    charts.close();
    QRect seen;
    QSize seen_size;
    const auto click = [](ui::Form& form, const char* button) {
        static_cast<ui::Button*>(form.control(button))->player_click();
    };
    play.steps["gameover"] = [&](ui::Form& end) {
        click(end, "cmditogi");
        click(end, "cmdexit");
    };
    play.steps["itogiigri"] = [&](ui::Form& summary) {
        click(summary, "cmdgrafiki");
        summary.hide();
    };
    play.steps["grafiki"] = [&](ui::Form& shown) {
        seen = settled_frame(backend.window_for(shown));
        seen_size = backend.window_for(shown).size();
        shown.hide();
    };
    press("cmdexit");
    EXPECT_EQ(seen_size, players);
    EXPECT_TRUE(room().contains(QRect(seen.topLeft(), QSize(seen.width(), 20))))
        << "framed at " << seen.x() << "," << seen.y();
}

// Places at the desktop's corner, as a platform that tells none writes, and far off it.
TEST_F(OnXGame, EveryTitleBarLiesOnTheScreenWhateverPlacesTheSettingsHeld) {
    QTemporaryDir folder;
    const QString file = folder.filePath("org.example.deltsar.conf");
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("places/Kapitor", QRect(0, 0, 659, 490));
        settings.setValue("places/buyshell", QRect(0, 0, 822, 355));
        settings.setValue("places/birja", QRect(9000, 9000, 736, 410));
        settings.setValue("places/bankir", QRect(-4000, 40, 302, 432));
        settings.setValue("places/help2", QRect(0, 0, 481, 458));
        settings.setValue("places/grafiki", QRect(300, -2000, 780, 670));
    }
    start(file);
    std::vector<QWidget*> windows{&main()};
    for (const Companion& companion : kCompanions) windows.push_back(&opened(companion));
    for (QWidget* window : windows) {
        const QRect frame = settled_frame(*window);
        const QRect title_bar(frame.topLeft(), QSize(frame.width(), window->geometry().top() - frame.top()));
        EXPECT_TRUE(room().contains(title_bar))
            << window->objectName().toStdString() << " framed at " << frame.x() << "," << frame.y();
    }
}

// A deal made with the mouse, the screen left for the main window and raised again by its button: Enter
// deals nothing.
TEST_F(OnXGame, EnterOnARaisedTradingScreenAfterADealByMouseChangesNothing) {
    start();
    const std::vector<std::pair<Companion, const char*>> deals{
        {{"cmdbuyshell", "buyshell"}, "cmdraboci"},
        {{"cmdbankir", "bankir"}, "cmd1000p"},
        {{"cmdbizja", "birja"}, "cmdmicrosoftp"},
    };
    for (const auto& [companion, deal] : deals) {
        opened(companion);
        QTest::mouseClick(&widget(screen(companion.screen), deal), Qt::LeftButton);
        const GameState after_deal = game();
        press(companion.button);
        ui::qt::FormWindow& window = backend.window_for(screen(companion.screen));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << companion.screen;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &window, key);
        }
        EXPECT_EQ(game().nalichnie, after_deal.nalichnie) << companion.screen;
        EXPECT_EQ(game().kredit, after_deal.kredit) << companion.screen;
        EXPECT_EQ(game().rabocii, after_deal.rabocii) << companion.screen;
    }
}

}  // namespace
