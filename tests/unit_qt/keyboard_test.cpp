// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/headless/headless_backend.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"
#include "ui/qt/qt_translations.h"

namespace {

// Sends key presses to real form windows and checks what Enter, Escape and Tab do and which
// accessible names the controls carry. Dialog has a close box and a default button, Fixed has
// neither; the Keyboard fixture starts the program on a Qt backend and shows either of them. The
// main function at the end picks the Qt platform, creates the application and runs the tests.
class Dialog final : public ui::Form {
  public:
    static constexpr const char* kName = "Dialog";
    Dialog() : Form(kName, "Dialog", {300, 200}, {.close_box = true}) {
        // Added out of reading order on purpose: the Tab chain must not follow the order of creation.
        low = add<ui::Button>("low", ui::Rect{10, 150, 80, 24}, nullptr, "Низ");
        high_right = add<ui::Button>("high_right", ui::Rect{150, 10, 80, 24}, nullptr, "Справа");
        high_left = add<ui::Button>("high_left", ui::Rect{10, 10, 80, 24}, nullptr, "Слева");
        box = add<ui::CheckBox>("box", ui::Rect{10, 80, 20, 20}, nullptr, "");
        // The caption is empty, so the name for assistive tools has to be given separately; the
        // button low sets none and is expected to carry its caption.
        box->set_accessible_name("Продать бар (если есть)");
        figure = add<ui::TextField>("figure", ui::Rect{40, 80, 80, 20}, nullptr, ui::TextFieldStyle{});
        set_default_button(high_left);
        high_left->on_click = [this] { ++presses; };
    }
    ui::Button* low;
    ui::Button* high_right;
    ui::Button* high_left;
    ui::CheckBox* box;
    ui::TextField* figure;
    int presses = 0;
};

class Fixed final : public ui::Form {
  public:
    static constexpr const char* kName = "Fixed";
    Fixed() : Form(kName, "Fixed", {100, 100}, {.close_box = false}) {}
};

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override { ui::Program::begin(backend); }
    void TearDown() override { ui::Program::begin(backend); }
    // Shows the form and returns its window, so a test can open a screen and send it a key in one
    // expression.
    ui::qt::FormWindow& shown(ui::Form& form) {
        form.show();
        return backend.window_for(form);
    }
    ui::qt::QtBackend backend;
};

// Return and the keypad's Enter are different keys in Qt. Both go to the window rather than to the
// button, and each must add one press.
TEST_F(Keyboard, EnterPressesTheDefaultButton) {
    Dialog& dialog = ui::screen<Dialog>();
    QTest::keyClick(&shown(dialog), Qt::Key_Return);
    QTest::keyClick(&shown(dialog), Qt::Key_Enter);
    EXPECT_EQ(dialog.presses, 2);
}

// Looking a form up by name tells whether it is still open: Fixed must be found after Escape,
// Dialog must not.
TEST_F(Keyboard, EscapeClosesOnlyAScreenWithACloseBox) {
    QTest::keyClick(&shown(ui::screen<Fixed>()), Qt::Key_Escape);
    EXPECT_NE(ui::Program::current().find(Fixed::kName), nullptr);
    QTest::keyClick(&shown(ui::screen<Dialog>()), Qt::Key_Escape);
    EXPECT_EQ(ui::Program::current().find(Dialog::kName), nullptr);
}

// Reading order goes by rows and then from the left: y 10 holds x 10 and x 150, y 80 the box, y
// 150 the low button. The figure at x 40, y 80 would come right after the box, yet the box must
// lead straight to low.
TEST_F(Keyboard, TabFollowsReadingOrderAndSkipsReadOnlyFields) {
    Dialog& dialog = ui::screen<Dialog>();
    ui::qt::FormWindow& window = shown(dialog);
    QWidget* first = window.widget_of(*dialog.high_left);
    EXPECT_EQ(first->nextInFocusChain(), window.widget_of(*dialog.high_right));
    EXPECT_EQ(window.widget_of(*dialog.high_right)->nextInFocusChain(), window.widget_of(*dialog.box));
    EXPECT_EQ(window.widget_of(*dialog.box)->nextInFocusChain(), window.widget_of(*dialog.low));
    // Tests the Tab bit alone, so the field may still take focus by a click.
    EXPECT_FALSE(window.widget_of(*dialog.figure)->focusPolicy() & Qt::TabFocus);
}

TEST_F(Keyboard, ControlsCarryTheirAccessibleNames) {
    Dialog& dialog = ui::screen<Dialog>();
    ui::qt::FormWindow& window = shown(dialog);
    EXPECT_EQ(window.widget_of(*dialog.box)->accessibleName(), "Продать бар (если есть)");
    EXPECT_EQ(window.widget_of(*dialog.low)->accessibleName(), "Низ");
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform takes its desktop from a file: one for each size the tests run on; on x11 the
    // tests run on the X server that run_on_x.sh started.
    const QByteArray desktop = qgetenv("DELTSAR_DESKTOP");
    const QByteArray config = DELTSAR_SOURCE_DIR "/tests/unit_qt/desktop-" + desktop + ".json";
    if (desktop == "x11")
        qputenv("QT_QPA_PLATFORM", "xcb");
    else
        qputenv("QT_QPA_PLATFORM", desktop.isEmpty() ? "offscreen" : "offscreen:configfile=" + config);
    // QApplication loads the platform plugin in its constructor, so QT_QPA_PLATFORM has to be set
    // above. The object stays alive while the tests run, as widgets cannot exist without it.
    QApplication app(argc, argv);
    ui::qt::use_russian_qt_texts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
