// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager (run_on_x.sh): a screen comes back where it was left, its frame
// and all, after any number of closings and after its screen is built anew; the companions are ordinary
// windows left out of the task bar; a modal screen raised while the main window is hidden stands alone.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/unit_qt/game_start.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/saved_places.h"

namespace {

class MainScreen final : public ui::Form {
  public:
    static constexpr const char* kName = "MainScreen";
    MainScreen() : Form(kName, "Главная", {400, 300}) {}
};

class Companion final : public ui::Form {
  public:
    static constexpr const char* kName = "Companion";
    Companion() : Form(kName, "Спутник", {300, 200}, {.task_bar_entry = false}) {}
};

class OtherCompanion final : public ui::Form {
  public:
    static constexpr const char* kName = "OtherCompanion";
    OtherCompanion() : Form(kName, "Другой", {300, 200}, {.task_bar_entry = false}) {}
};

class EndScreen final : public ui::Form {
  public:
    static constexpr const char* kName = "EndScreen";
    EndScreen() : Form(kName, "Конец", {300, 150}, {.close_box = false}) {}
};

// What xprop tells of a window, or of the root window when none is given.
QString xprop(const QWidget* window, const QString& properties) {
    QStringList arguments =
        window ? QStringList{"-id", QString::number(window->winId())} : QStringList{"-root"};
    arguments << properties.split(' ');
    QProcess process;
    process.start("xprop", arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The game's windows from the bottom of the window manager's stacking to its top.
std::vector<QWidget*> stacking(const std::vector<QWidget*>& windows) {
    const QString listed = xprop(nullptr, "_NET_CLIENT_LIST_STACKING");
    std::vector<std::pair<qsizetype, QWidget*>> at;
    for (QWidget* window : windows) {
        const qsizetype where = listed.indexOf(QString("0x%1").arg(window->winId(), 0, 16));
        if (where >= 0) at.emplace_back(where, window);
    }
    std::sort(at.begin(), at.end());
    std::vector<QWidget*> order;
    for (const auto& [where, window] : at) order.push_back(window);
    return order;
}

class OnX : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
        ui::Program::begin(backend);
    }
    void TearDown() override { ui::Program::begin(backend); }

    QRect settled(ui::Form& form) { return settled_frame(backend.window_for(form)); }
    ui::qt::QtBackend backend;
};

// The first place of the main window, the desktop's corner, is the program's own: a window manager that
// centres windows placed by nobody leaves it there.
TEST_F(OnX, TheMainWindowFirstOpensAtTheCornerOfTheDesktop) {
    ui::screen<MainScreen>().show();
    QWidget& main = backend.window_for(ui::screen<MainScreen>());
    const QRect frame = settled_frame(main);
    const QRect room = main.screen()->availableGeometry();
    EXPECT_LE((frame.topLeft() - room.topLeft()).manhattanLength(), 2)
        << "at " << frame.x() << "," << frame.y();
}

// A companion left out of the task bar opens with its title bar on the desktop, level with the main
// window's, and not a title bar higher.
TEST_F(OnX, ACompanionFirstOpensWithItsWholeFrameBesideTheMainWindow) {
    ui::screen<MainScreen>().show();
    const QRect main = settled(ui::screen<MainScreen>());
    ui::screen<Companion>().show();
    const QRect companion = settled(ui::screen<Companion>());
    const QRect room = backend.window_for(ui::screen<Companion>()).screen()->availableGeometry();
    EXPECT_TRUE(room.contains(companion)) << "at " << companion.x() << "," << companion.y();
    EXPECT_LE(std::abs(companion.top() - main.top()), 1) << companion.top() << " beside " << main.top();
}

TEST_F(OnX, AScreenShownAgainTenTimesStaysWithinAPixelOfWhereItWas) {
    ui::screen<MainScreen>().show();
    settled(ui::screen<MainScreen>());
    Companion& companion = ui::screen<Companion>();
    companion.show();
    backend.window_for(companion).move(530, 140);
    const QRect left = settled(companion);
    for (int time = 1; time <= 10; ++time) {
        companion.hide();
        QTest::qWait(50);
        companion.show();
        const QRect back = settled(companion);
        EXPECT_LE((back.topLeft() - left.topLeft()).manhattanLength(), 1)
            << "time " << time << " at " << back.x() << "," << back.y();
    }
}

TEST_F(OnX, AScreenBuiltAnewAndTheMainWindowAfterARestartComeBackWhereTheyWere) {
    ui::screen<MainScreen>().show();
    const QRect main = settled(ui::screen<MainScreen>());
    ui::screen<Companion>().show();
    const QRect companion = settled(ui::screen<Companion>());
    for (int time = 1; time <= 10; ++time) {
        ui::Program::current().find(Companion::kName)->discard();
        ui::Program::current().find(MainScreen::kName)->discard();
        QTest::qWait(50);
        ui::screen<MainScreen>().show();
        ui::screen<Companion>().show();
        const QRect main_back = settled(ui::screen<MainScreen>());
        const QRect companion_back = settled(ui::screen<Companion>());
        EXPECT_LE((main_back.topLeft() - main.topLeft()).manhattanLength(), 1) << "time " << time;
        EXPECT_LE((companion_back.topLeft() - companion.topLeft()).manhattanLength(), 1) << "time " << time;
    }
}

TEST_F(OnX, ACompanionIsAnOrdinaryWindowOutOfTheTaskBarThatTheMainWindowCanBeRaisedAbove) {
    ui::screen<MainScreen>().show();
    QWidget* main = &backend.window_for(ui::screen<MainScreen>());
    settled(ui::screen<MainScreen>());
    ui::screen<Companion>().show();
    QWidget* companion = &backend.window_for(ui::screen<Companion>());
    settled(ui::screen<Companion>());
    const QString told = xprop(companion, "_NET_WM_WINDOW_TYPE _NET_WM_STATE WM_TRANSIENT_FOR");
    EXPECT_TRUE(told.contains("_NET_WM_WINDOW_TYPE_NORMAL")) << told.toStdString();
    EXPECT_TRUE(told.contains("_NET_WM_STATE_SKIP_TASKBAR")) << told.toStdString();
    EXPECT_TRUE(told.contains("WM_TRANSIENT_FOR:  not found")) << told.toStdString();
    main->raise();
    main->activateWindow();
    settled(ui::screen<MainScreen>());
    EXPECT_EQ(stacking({main, companion}), (std::vector<QWidget*>{companion, main}));
}

// The game-over screen stands alone: the companions of the game that ended leave with the main window, where
// they could not be used, and come back with it.
TEST_F(OnX, AModalScreenRaisedWhileTheMainWindowIsHiddenStandsAloneTheCompanionsPutAside) {
    ui::screen<MainScreen>().show();
    settled(ui::screen<MainScreen>());
    std::vector<QWidget*> windows;
    for (ui::Form* form : std::vector<ui::Form*>{&ui::screen<Companion>(), &ui::screen<OtherCompanion>()}) {
        form->show();
        settled(*form);
        windows.push_back(&backend.window_for(*form));
    }
    ui::screen<MainScreen>().hide();
    EndScreen& end = ui::screen<EndScreen>();
    std::vector<QWidget*> seen;
    QTimer::singleShot(0, [&] {
        settled(end);
        seen = stacking({windows[0], windows[1], &backend.window_for(end)});
        end.hide();
    });
    end.show_modal();
    EXPECT_EQ(seen, (std::vector<QWidget*>{&backend.window_for(end)}));
    EXPECT_TRUE(backend.shows(ui::screen<Companion>()));
    ui::screen<MainScreen>().show();
    EXPECT_TRUE(windows[0]->isVisible() && windows[1]->isVisible());
}

TEST_F(OnX, TheNextRunOpensTheMainWindowAndAScreenWhereThisRunLeftThem) {
    QTemporaryDir folder;
    const QString file = folder.filePath("org.example.deltsar.conf");
    QRect main;
    QRect companion;
    {
        ui::qt::QtBackend run;
        run.keep_places_across_runs(std::make_unique<ui::qt::SavedPlaces>(file));
        ui::Program::begin(run);
        ui::screen<MainScreen>().show();
        run.window_for(ui::screen<MainScreen>()).move(60, 90);
        ui::screen<Companion>().show();
        run.window_for(ui::screen<Companion>()).move(700, 400);
        main = settled_frame(run.window_for(ui::screen<MainScreen>()));
        companion = settled_frame(run.window_for(ui::screen<Companion>()));
        ui::Program::current().end();
        ui::Program::begin(backend);
    }
    ui::qt::QtBackend next;
    next.keep_places_across_runs(std::make_unique<ui::qt::SavedPlaces>(file));
    ui::Program::begin(next);
    ui::screen<MainScreen>().show();
    ui::screen<Companion>().show();
    EXPECT_EQ(settled_frame(next.window_for(ui::screen<MainScreen>())), main);
    EXPECT_EQ(settled_frame(next.window_for(ui::screen<Companion>())), companion);
    ui::Program::begin(backend);
}

}  // namespace
