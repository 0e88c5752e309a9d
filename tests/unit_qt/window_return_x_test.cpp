// On a real X server with a window manager (run_on_x.sh): a screen comes back where it was left, its frame
// and all, after any number of closings and after its screen is built anew.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

class MainScreen final : public ui::Form {
  public:
    static constexpr const char* kName = "MainScreen";
    MainScreen() : Form(kName, "Главная", {400, 300}) {}
};

class Companion final : public ui::Form {
  public:
    static constexpr const char* kName = "Companion";
    Companion() : Form(kName, "Спутник", {300, 200}) {}
};

class WindowReturn : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
        ui::Program::begin(backend);
    }
    void TearDown() override { ui::Program::begin(backend); }

    // The window's place once the window manager has framed it and left it still, however busy the machine.
    QRect settled(ui::Form& form) {
        ui::qt::FormWindow& window = backend.window_for(form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QRect last;
        for (int wait = 0; wait < 100; ++wait) {
            QTest::qWait(50);
            const QRect now = window.frameGeometry();
            if (now == last && now != window.geometry()) break;
            last = now;
        }
        return last;
    }
    ui::qt::QtBackend backend;
};

TEST_F(WindowReturn, AScreenShownAgainTenTimesStaysWithinAPixelOfWhereItWas) {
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

TEST_F(WindowReturn, AScreenBuiltAnewAndTheMainWindowAfterARestartComeBackWhereTheyWere) {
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

}  // namespace
