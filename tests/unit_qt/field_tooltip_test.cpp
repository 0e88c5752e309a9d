// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/field_styles.h"
#include "ui/program.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_backend.h"

namespace {

// Checks which tooltip a text field has when its text is cut and when it fits. The fixture starts
// a program on a Qt backend and shows NameScreen, whose three fields differ in having a hint and
// in being editable. The tests change text or size through the model and read the tooltip back
// from the Qt widget, so they cover the whole way between the two.
const std::string kLongName = "Константин Константинопольский-Многоименный";
const std::string kShortName = "Иван";
const std::string kHint = "Имя игрока";

class NameScreen final : public ui::Form {
  public:
    static constexpr const char* kName = "NameScreen";
    NameScreen() : Form(kName, "Имя", {400, 100}) {
        hinted = add<ui::TextField>("hinted", ui::Rect{10, 10, 140, 22}, nullptr, ui::fields::kText);
        hinted->set_hint(kHint);
        bare = add<ui::TextField>("bare", ui::Rect{10, 40, 140, 22}, nullptr, ui::fields::kText);
        typed = add<ui::TextField>("typed", ui::Rect{10, 70, 140, 22}, nullptr,
                                   ui::TextFieldStyle{.read_only = false});
        typed->set_hint(kHint);
    }
    ui::TextField* hinted;
    ui::TextField* bare;
    ui::TextField* typed;
};

class FieldTooltip : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::Program::begin(backend);
        screen().show();
    }
    void TearDown() override { ui::Program::begin(backend); }
    NameScreen& screen() { return ui::screen<NameScreen>(); }
    std::string tip(const ui::TextField& field) {
        return backend.window_for(screen()).widget_of(field)->toolTip().toStdString();
    }
    ui::qt::QtBackend backend;
};

// Written through the model after the window is shown: the whole text while it is cut, else the hint.
TEST_F(FieldTooltip, TellsTheWholeTextWhileItIsCutAndTheHintOnceItFits) {
    struct Step {
        // A pointer to member lets the table name a field without a screen at hand; the loop
        // applies it to the shown one.
        ui::TextField* NameScreen::*field;
        std::string text;
        std::string tip;
    };
    // The long text comes before the short one, so the second step proves that the tooltip goes
    // back. The editable field is expected to keep its hint even with the long text.
    const Step steps[] = {
        {&NameScreen::hinted, kLongName, kLongName}, {&NameScreen::hinted, kShortName, kHint},
        {&NameScreen::bare, kLongName, kLongName},   {&NameScreen::bare, kShortName, ""},
        {&NameScreen::typed, kLongName, kHint},
    };
    for (const Step& step : steps) {
        ui::TextField& field = *(screen().*step.field);
        field.set_text(step.text);
        EXPECT_EQ(tip(field), step.tip) << field.name() << " " << step.text;
    }
}

TEST_F(FieldTooltip, AFieldThatGrowsToHoldItsTextTellsItsHintAgain) {
    ui::TextField& field = *screen().hinted;
    field.set_text(kLongName);
    // Only the width changes, from 140 to 380, so the resize alone has to bring the hint back.
    field.set_rect(ui::Rect{10, 10, 380, 22});
    EXPECT_EQ(tip(field), kHint);
}

}  // namespace
