// SPDX-License-Identifier: GPL-3.0-or-later
// The game in one window on the desktop the test runs on (DELTSAR_DESKTOP): every companion opened by its
// button, in every order, leaves the info panel and the main screen's buttons uncovered, and every control
// of every screen can be reached, its panel scrolled to it where the panel is smaller than the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/kapitor.h"
#include "app/startup.h"
#include "screens/module1.h"
#include "tests/unit_qt/game_start.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

struct Companion {
    const char* button;
    const char* screen;
};

constexpr std::array<Companion, 5> kCompanions{{{"cmdbuyshell", "buyshell"},
                                                {"cmdbizja", "birja"},
                                                {"cmdbankir", "bankir"},
                                                {"vmdhelp2", "help2"},
                                                {"cmdgrafiki", "grafiki"}}};

QRect on_desktop(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

class OneWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_module1();
        module1().random.make_repeatable(1);
        backend.use_layout(ui::qt::WindowLayout::docked);
        backend.offer_layout_choice("Все экраны в одном окне",
                                    [this](ui::qt::WindowLayout chosen) { kept.push_back(chosen); });
        ui::Program::begin(backend);
        start_program();
    }
    void TearDown() override {
        ui::Program::current().end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::qt::FormWindow& window(ui::Form& form) { return backend.window_for(form); }
    ui::Form& main() { return ui::screen<Kapitor>(); }
    QMainWindow& one_window() { return static_cast<QMainWindow&>(*window(main()).window()); }
    void click(ui::Form& form, const char* control) {
        QTest::mouseClick(window(form).widget_of(*form.control(control)), Qt::LeftButton);
    }
    // The main screen's info panel and its buttons, none under a panel of the window.
    void expect_main_screen_uncovered(const std::string& what) {
        std::vector<QRect> panels;
        for (const QDockWidget* dock : one_window().findChildren<QDockWidget*>()) {
            if (dock->isVisible()) panels.push_back(on_desktop(*dock));
        }
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        std::vector<QWidget*> kept{window(main()).widget_of(*main().control("frminfo"))};
        for (QAbstractButton* button : window(main()).findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&window(main()))) kept.push_back(button);
        }
        for (QWidget* widget : kept) {
            const QRect at = on_desktop(*widget);
            EXPECT_TRUE(room.contains(at)) << widget->objectName().toStdString() << " " << what;
            for (const QRect& panel : panels)
                EXPECT_FALSE(at.intersects(panel)) << widget->objectName().toStdString() << " " << what;
        }
    }
    // Each control of the companion brought into its panel's view, as Tab brings it.
    void expect_every_control_reachable(ui::Form& companion) {
        ui::qt::FormWindow& screen = window(companion);
        auto* scroll = qobject_cast<QScrollArea*>(screen.parentWidget()->parentWidget());
        ASSERT_NE(scroll, nullptr) << companion.name();
        for (const auto& control : companion.controls()) {
            QWidget* widget = screen.widget_of(*control);
            if (!control->visible() || control->container()) continue;
            scroll->ensureWidgetVisible(widget, 0, 0);
            const QRect seen(widget->mapTo(scroll->viewport(), QPoint()), widget->size());
            const QRect view = scroll->viewport()->rect();
            const bool fits = widget->width() <= view.width() && widget->height() <= view.height();
            EXPECT_TRUE(fits ? view.contains(seen) : view.intersects(seen))
                << companion.name() << " " << control->name() << " at " << seen.x() << "," << seen.y() << " "
                << seen.width() << "x" << seen.height() << " in " << view.width() << "x" << view.height()
                << " screen " << screen.width() << "x" << screen.height();
        }
    }

    StartOnly play;
    ui::qt::QtBackend backend{&play};
    // The layouts the player chose, as the game keeps them.
    std::vector<ui::qt::WindowLayout> kept;
};

TEST_F(OneWindow, EveryCompanionBesideTheMainScreenInEveryOrderAndReachable) {
    std::array<int, kCompanions.size()> order{0, 1, 2, 3, 4};
    int orders = 0;
    do {
        for (int index : order) {
            const Companion& companion = kCompanions[static_cast<std::size_t>(index)];
            click(main(), companion.button);
            ui::Form& screen = *ui::Program::current().find(companion.screen);
            ASSERT_TRUE(backend.shows(screen)) << companion.screen;
            // The panel laid out and its scroll bars shown, which a scroll area does by a call it queues.
            QTest::qWait(20);
            EXPECT_TRUE(window(screen).isVisible()) << companion.screen << ": its tab in front";
            EXPECT_EQ(window(screen).window(), &one_window()) << companion.screen;
            expect_main_screen_uncovered(std::string("with ") + companion.screen);
            expect_every_control_reachable(screen);
        }
        // The companions' sizes are what the choice of layout counts on.
        for (const Companion& companion : kCompanions) {
            const ui::Size size = ui::Program::current().find(companion.screen)->size();
            EXPECT_LE(size.w + main().size().w, Kapitor::side_by_side().w) << companion.screen;
            EXPECT_LE(size.h, Kapitor::side_by_side().h) << companion.screen;
        }
        for (const Companion& companion : kCompanions) {
            if (ui::Form* open = ui::Program::current().find(companion.screen)) open->hide();
        }
    } while (++orders < 6 && std::next_permutation(order.begin(), order.end()));
}

// The main screen's right-click menu switches the layout while the game runs, both ways, each screen open
// staying open; the choice is told to be kept.
TEST_F(OneWindow, TheLayoutSwitchesBothWaysWithTheScreensOpen) {
    click(main(), "cmdbuyshell");
    click(main(), "cmdbankir");
    for (const auto layout : {ui::qt::WindowLayout::floating, ui::qt::WindowLayout::docked}) {
        const auto actions = window(main()).actions();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.front()->isChecked(), layout == ui::qt::WindowLayout::floating);
        actions.front()->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return backend.layout() == layout; }));
        ui::Form& shop = *ui::Program::current().find("buyshell");
        ASSERT_TRUE(QTest::qWaitFor([&] { return backend.shows(shop) && window(shop).isVisible(); }));
        EXPECT_EQ(window(shop).isWindow(), layout == ui::qt::WindowLayout::floating);
        EXPECT_TRUE(backend.shows(*ui::Program::current().find("bankir")));
    }
    EXPECT_EQ(kept, (std::vector{ui::qt::WindowLayout::floating, ui::qt::WindowLayout::docked}));
}

}  // namespace
