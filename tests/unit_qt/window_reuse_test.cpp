// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/chart.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

// A screen built anew each time it is shown, as the season's report is.
class Report final : public ui::Form {
  public:
    static constexpr const char* kName = "Report";
    // The `window_outlives_instance` option is what the tests on this screen turn on: after a
    // discard the next instance is expected to get the very same window back.
    Report() : Form(kName, "Итоги", {300, 120}, {.window_outlives_instance = true}) {
        line = add<ui::TextField>("line", ui::Rect{10, 10, 280, 20}, nullptr, ui::TextFieldStyle{});
        extra = add<ui::TextField>("extra", ui::Rect{10, 40, 280, 20}, nullptr,
                                   ui::TextFieldStyle{.read_only = false});
        ok = add<ui::Button>("ok", ui::Rect{200, 80, 90, 24}, nullptr, "OK");
        // The handler belongs to this one instance through `this`, so a click on a kept window
        // counts in the new report only if the window has been handed over to it.
        ok->on_click = [this] { ++presses; };
        set_default_button(ok);
    }
    ui::TextField* line;
    ui::TextField* extra;
    ui::Button* ok;
    int presses = 0;
};

// The same name with other controls.
class OtherReport final : public ui::Form {
  public:
    // Both the screen's name and the control name "line" match those of Report, but here "line" is
    // a label. A kept window chosen by names alone would show a text field in its place.
    static constexpr const char* kName = "Report";
    OtherReport() : Form(kName, "Итоги", {300, 120}, {.window_outlives_instance = true}) {
        add<ui::Label>("line", ui::Rect{10, 10, 280, 20}, nullptr, "Метка");
    }
};

// A screen that says it comes back, with one control whose widget draws from the control itself.
using AddControl = void (*)(ui::Form&);

class DrawnReport final : public ui::Form {
  public:
    static constexpr const char* kName = "DrawnReport";
    // Set this before the first `ui::screen<DrawnReport>()`: the constructor takes no arguments
    // and calls through the pointer without testing it for null.
    static inline AddControl add_control = nullptr;
    DrawnReport() : Form(kName, "Итоги", {300, 120}, {.window_outlives_instance = true}) {
        add<ui::Label>("line", ui::Rect{10, 10, 280, 20}, nullptr, "Метка");
        add_control(*this);
    }
    // Gives the parameter lambdas, which are not members and receive only a `ui::Form&`, a way to
    // add a control of any type after casting the form down.
    template <class C, class... Args>
    void add_one(Args&&... args) {
        add<C>(std::forward<Args>(args)...);
    }
};

// A screen that does not say it comes back.
class Notice final : public ui::Form {
  public:
    static constexpr const char* kName = "Notice";
    Notice() : Form(kName, "Notice", {200, 80}) {
        add<ui::TextField>("line", ui::Rect{10, 10, 180, 20}, nullptr, ui::TextFieldStyle{});
    }
};

// Each test starts on a newly begun program. TearDown runs before the fixture's members are
// destroyed, so `backend` is still alive when the program is begun anew on it.
class WindowReuse : public ::testing::Test {
  protected:
    void SetUp() override { ui::Program::begin(backend); }
    void TearDown() override { ui::Program::begin(backend); }

    // Shows a fresh instance with the given line, and returns its window.
    template <class F = Report>
    ui::qt::FormWindow* shown(const std::string& text = {}) {
        F& form = ui::screen<F>();
        // The branch is compiled only for Report, whose `line` is a member that takes text; for
        // any other screen `text` is ignored.
        if constexpr (std::is_same_v<F, Report>) form.line->set_text(text);
        form.show();
        return &backend.window_for(form);
    }
    void discard(const char* name = Report::kName) {
        // The named screen must exist, as the result of `find` is used unchecked; a second discard
        // in a row would find null.
        ui::Program::current().find(name)->discard();
        // Qt deletes an object given to deleteLater only when its DeferredDelete event is
        // delivered, and no event loop runs here. Sending these events at once lets a test see
        // straight after the discard whether the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::qt::QtBackend backend;
};

TEST_F(WindowReuse, AScreenThatSaysItComesBackGetsItsLastWindowWithTheNewInstancesStateAndHandlers) {
    ui::qt::FormWindow* first = shown("первый");
    // Hidden on the first instance only. The next one never hides its field, so a hidden widget
    // found later would be state left over from the discarded report.
    ui::screen<Report>().extra->set_visible(false);
    discard();
    // The model has discarded the instance all the same.
    EXPECT_EQ(ui::Program::current().find(Report::kName), nullptr);
    ui::qt::FormWindow* third = shown("третий");
    EXPECT_EQ(third, first);
    Report& report = ui::screen<Report>();
    EXPECT_EQ(&third->form(), &report);
    EXPECT_EQ(static_cast<QLineEdit*>(third->widget_of(*report.line))->text(), QStringLiteral("третий"));
    EXPECT_FALSE(third->widget_of(*report.extra)->isHidden());
    EXPECT_TRUE(third->isVisible());
    QTest::mouseClick(third->widget_of(*report.ok), Qt::LeftButton);
    EXPECT_EQ(report.presses, 1);
    // The key goes to the window and not to the button, so it reaches `ok` only as the default
    // button; the count goes from 1 to 2.
    QTest::keyClick(third, Qt::Key_Return);
    EXPECT_EQ(report.presses, 2);
}

// The kept window's widgets are connected once: each instance hears the player once, whichever came before.
TEST_F(WindowReuse, EveryInstanceInTurnHearsTheClicksAndTypingOnTheKeptWindowOnce) {
    // Connecting the widgets again for each instance would show from the second turn on, as two
    // presses for one click. Typing "ab" makes two changes, and the text equals "ab" only if the
    // field started empty.
    for (int instance = 0; instance < 3; ++instance) {
        ui::qt::FormWindow* window = shown();
        Report& report = ui::screen<Report>();
        int changes = 0;
        // The counter is captured by reference and lives for one turn of the loop; the discard at
        // the end of the turn comes before it goes out of scope.
        report.extra->on_change = [&changes] { ++changes; };
        QTest::mouseClick(window->widget_of(*report.ok), Qt::LeftButton);
        QTest::keyClicks(window->widget_of(*report.extra), "ab");
        EXPECT_EQ(report.presses, 1) << instance;
        EXPECT_EQ(changes, 2) << instance;
        EXPECT_EQ(report.extra->text(), "ab") << instance;
        discard();
    }
}

TEST_F(WindowReuse, AScreenThatDoesNotSayItComesBackGetsANewWindowEachTime) {
    ui::screen<Notice>().show();
    // A QPointer turns null when its object is destroyed. Comparing raw addresses would prove
    // less, since a new window may be allocated where the old one was.
    const QPointer<ui::qt::FormWindow> first = &backend.window_for(ui::screen<Notice>());
    discard(Notice::kName);
    EXPECT_TRUE(first.isNull());
}

TEST_F(WindowReuse, AScreenWithOtherControlsUnderTheSameNameGetsAWindowOfItsOwn) {
    shown();
    discard();
    ui::qt::FormWindow* other = shown<OtherReport>();
    EXPECT_TRUE(qobject_cast<QLineEdit*>(other->findChild<QWidget*>("line")) == nullptr);
    // OtherReport adds no button, so even one found here would come from the window of Report.
    EXPECT_EQ(other->findChildren<QPushButton*>().size(), 0);
}

struct DrawingControl {
    const char* name;
    AddControl add;
};

class KeptWindowOfADrawingControl : public WindowReuse,
                                    public ::testing::WithParamInterface<DrawingControl> {};

// The widget of such a control would go on drawing from the discarded instance: the window goes with it.
TEST_P(KeptWindowOfADrawingControl, IsNotKeptForTheNextInstance) {
    // Must come before the screen is first asked for, because the constructor adds the control.
    DrawnReport::add_control = GetParam().add;
    ui::screen<DrawnReport>().show();
    const QPointer<ui::qt::FormWindow> first = &backend.window_for(ui::screen<DrawnReport>());
    // The form asks for its window to be kept, yet the window answers no: the one control added by
    // the parameter outweighs the form's option.
    EXPECT_FALSE(first->outlives_instance());
    discard(DrawnReport::kName);
    EXPECT_TRUE(first.isNull());
    ui::screen<DrawnReport>().show();
    ui::qt::FormWindow& second = backend.window_for(ui::screen<DrawnReport>());
    EXPECT_EQ(&second.form(), &ui::screen<DrawnReport>());
    // Delivers the second window's pending events while its instance is alive, so that any drawing
    // they cause happens within the test.
    QCoreApplication::processEvents();
}

// Starts at y 40, below the label that ends at 30, and ends at 100, within the form's height of
// 120.
constexpr ui::Rect kPlace{10, 40, 280, 60};

// The last argument turns each control's `name` into the test's suffix, so the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    DrawingControls, KeptWindowOfADrawingControl,
    ::testing::Values(DrawingControl{"picture",
                                     [](ui::Form& form) {
                                         static_cast<DrawnReport&>(form).add_one<ui::Picture>(
                                             "picture", kPlace, nullptr, "wheel");
                                     }},
                      DrawingControl{
                          "drawn_button",
                          [](ui::Form& form) {
                              auto& report = static_cast<DrawnReport&>(form);
                              report.add_one<ui::Button>("lever", kPlace, nullptr, "Рычаг");
                              // The drawing is what matters here: Report has a button without one,
                              // and its window is kept. The button is looked up by name because
                              // `add_one` returns nothing.
                              static_cast<ui::Button*>(form.control("lever"))->set_drawing("lever");
                          }},
                      DrawingControl{"sparkline",
                                     [](ui::Form& form) {
                                         static_cast<DrawnReport&>(form).add_one<ui::Chart>(
                                             "chart", kPlace, nullptr,
                                             ui::ChartStyle{.legend = false, .axes = false});
                                     }}),
    [](const ::testing::TestParamInfo<DrawingControl>& info) { return std::string(info.param.name); });

}  // namespace
