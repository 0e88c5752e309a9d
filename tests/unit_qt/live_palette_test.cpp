// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop that switches between day and night while the game runs: every field and frame of an open
// screen then looks as it would in a game started in the new palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "ui/field_styles.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

class Panel final : public ui::Form {
  public:
    static constexpr const char* kName = "Panel";
    Panel() : Form(kName, "Panel", {320, 200}) {
        auto* frame = add<ui::Frame>("frminfo", ui::Rect{10, 10, 300, 120}, nullptr, "Инфо");
        for (int row = 0; row < 3; ++row) {
            const ui::TextFieldStyle style = row == 0 ? ui::fields::kFigure : ui::fields::kText;
            add<ui::TextField>("txt" + std::to_string(row), ui::Rect{10, 24 + 28 * row, 200, 22}, frame,
                               style)
                ->set_text("123456 Весна");
        }
        add<ui::TextField>("txthelp", ui::Rect{10, 150, 300, 22}, nullptr, ui::fields::kHintLine)
            ->set_text("Подсказка");
    }
};

QPalette night() {
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    return dark;
}

class LivePalette : public ::testing::Test {
  protected:
    void SetUp() override {
        day_ = QApplication::palette();
        ui::Program::begin(backend);
    }
    void TearDown() override {
        QApplication::setPalette(day_);
        ui::Program::begin(backend);
    }
    QImage picture() {
        ui::Form& panel = ui::screen<Panel>();
        panel.show();
        return backend.window_for(panel).grab().toImage();
    }
    // The same screen opened afresh, in the palette the desktop has now.
    QImage fresh_picture() {
        ui::screen<Panel>().discard();
        return picture();
    }

    QPalette day_;
    ui::qt::QtBackend backend;
};

TEST_F(LivePalette, AnOpenScreenLooksAsOneOpenedInTheNewPalette) {
    const QImage first_day = picture();
    for (const QPalette& palette : {night(), day_}) {
        QApplication::setPalette(palette);
        QCoreApplication::sendPostedEvents();
        const QImage switched = picture();
        EXPECT_EQ(switched, fresh_picture());
        EXPECT_EQ(switched == first_day, palette == day_);
    }
}

}  // namespace
