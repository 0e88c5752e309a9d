// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <xcb/xproto.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>

#include "app/kapitor.h"
#include "app/startup.h"
#include "screens/module1.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

// What the X server sends when another client destroys one of the game's windows; Qt leaves the widget
// shown and its native window in place, and the game is not told.
void destroyed_by_x_server(QWidget& window) {
    ASSERT_NE(window.internalWinId(), 0U);
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = event.window = static_cast<xcb_window_t>(window.internalWinId());
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// The native window destroyed within Qt: Qt drops it and hides the widget, and the game is not told.
void destroyed_in_qt(QWidget& window) {
    window.windowHandle()->destroy();
}

// The game's own windows with their native windows destroyed under them, as a crashed compositor or
// `xdotool windowclose` does.
class LostWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        // Quiet seasons: no accident, theft or death, so no box stands in the way.
        module1().random.make_repeatable(1);
        for (int i = 0; i < 200; ++i) module1().random.queue_draw(0.5);
        ui::Program::begin(backend);
        QObject::connect(&poll, &QTimer::timeout, [this] { lose_next_if_shown(); });
        poll.start(10);
        // A modal loop that waits on for good fails the test instead of hanging it.
        QTimer::singleShot(20000, &poll, [] {
            ADD_FAILURE() << "a modal loop still waits";
            ui::Program::current().end();
        });
    }
    void TearDown() override { ui::Program::begin(backend); }

    // The next window shown under this name (a screen's name or a box's title) loses its native window.
    void lose_next(const QString& name) { to_lose.push_back(name); }

    void lose_next_if_shown() {
        if (to_lose.empty()) return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const bool named =
                window->objectName() == to_lose.front() || window->windowTitle() == to_lose.front();
            if (named && window->isVisible() && window->windowHandle()) {
                to_lose.pop_front();
                return lose(*window);
            }
        }
    }

    // Starts a game with every start-up question's window lost.
    Kapitor& started() {
        lose_next("Имя");
        lose_next("Возраст");
        lose_next("sloznostigri");
        start_program();
        return ui::screen<Kapitor>();
    }

    QWidget& main_window() { return *backend.window_of(ui::screen<Kapitor>()); }

    void click(ui::Form& form, const char* control) {
        QTest::mouseClick(backend.window_of(form)->widget_of(*form.control(control)), Qt::LeftButton);
    }

    ui::qt::QtBackend backend;
    QTimer poll;
    std::deque<QString> to_lose;
    std::function<void(QWidget&)> lose = destroyed_in_qt;
};

TEST_F(LostWindow, StartUpQuestionsWhoseWindowsAreLostAreCancelled) {
    started();
    EXPECT_TRUE(to_lose.empty());
    EXPECT_EQ(game().imia, "Безымянный Игрок");
    EXPECT_EQ(game().vozrast, 18);
    EXPECT_EQ(game().sloznost, 1);
    EXPECT_EQ(game().nalichnie, 100000);
    EXPECT_TRUE(main_window().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LostWindow, AModalScreenWhoseWindowIsLostEndsAsClosedAndTheMainScreenAnswers) {
    Kapitor& kapitor = started();
    const std::vector<std::pair<const char*, QString>> opened_by{
        {"cmdendturn", "et"},    {"cmdabout", "about"},    {"cmdsave", "savegame"},
        {"cmdload", "savegame"}, {"cmdkazino", "payvhod"},
    };
    for (const auto& [button, screen] : opened_by) {
        SCOPED_TRACE(button);
        lose_next(screen);
        // Returns only once the screen's modal run has ended.
        click(kapitor, button);
        EXPECT_TRUE(to_lose.empty());
        EXPECT_EQ(ui::Program::current().find(screen.toStdString()), nullptr);
        EXPECT_TRUE(ui::Program::current().modal_runs().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(main_window().isVisible());
    }
    EXPECT_EQ(game().sezon, 2);
}

TEST_F(LostWindow, AWindowThatTheXServerReportsDestroyedIsLostAsOneThatQtDropped) {
    lose = destroyed_by_x_server;
    Kapitor& kapitor = started();
    EXPECT_EQ(game().nalichnie, 100000);
    lose_next("about");
    click(kapitor, "cmdabout");
    EXPECT_TRUE(to_lose.empty());
    EXPECT_EQ(ui::Program::current().find("about"), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main_window().isVisible());
}

TEST_F(LostWindow, AScreenThatStaysShownAfterItsWindowIsLostGetsANewWindow) {
    Kapitor& kapitor = started();
    click(kapitor, "cmdbuyshell");
    ui::Form& buyshell = *ui::Program::current().find("buyshell");
    lose_next("buyshell");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return to_lose.empty() && backend.window_of(buyshell)->isVisible(); }, 10000));
    EXPECT_TRUE(buyshell.shown());
    EXPECT_TRUE(backend.window_of(buyshell)->isVisible());
    EXPECT_TRUE(backend.window_of(buyshell)->windowHandle()->handle());
    EXPECT_TRUE(main_window().isVisible());
}

// Ends the program, and with it the application's event loops for the rest of the process: the last test
// here.
TEST_F(LostWindow, TheMainScreenLostIsLeftAsExitAndTheGameOverScreenLostEndsTheProgram) {
    started();
    lose_next("Kapitor");
    lose_next("gameover");
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::Program::current().ended(); }, 10000));
    EXPECT_TRUE(to_lose.empty());
    EXPECT_TRUE(ui::Program::current().ended());
}

// In the one window the main screen's window is the one window: lost, it is left as "Выход" too.
TEST_F(LostWindow, TheOneWindowLostIsLeftAsExit) {
    backend.use_layout(ui::qt::WindowLayout::docked);
    started();
    click(ui::screen<Kapitor>(), "cmdbuyshell");
    lose_next("deltsar");
    lose_next("gameover");
    EXPECT_TRUE(QTest::qWaitFor([] { return ui::Program::current().ended(); }, 10000));
    EXPECT_TRUE(to_lose.empty());
}

}  // namespace
