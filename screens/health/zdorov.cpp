// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/health/zdorov.h"

#include "base/say.h"
#include "game/health/verdict.h"
#include "screens/module1.h"
#include "ui/field_styles.h"
#include "ui/layout_metrics.h"

namespace {

using namespace ui::metrics;

// Lays out the doctor's picture with two lines of text beside it and an OK button below, then
// fills the lines from the game state. The constructor only creates the fields; load writes them
// through verdict_line and lifespan_line, so it relies on txt1 and txt2 being set.
constexpr int kWidth = 640;
constexpr int kPictureSide = 48;
constexpr int kTextX = kMargin + kPictureSide + kSpacing;
// Measured from the picture, not from the text: 2 + 2 * kFieldHeight has to fit in kPictureSide +
// kSpacing, or the second line runs into the button.
constexpr int kOkTop = kMargin + kPictureSide + kSpacing;
constexpr int kOkW = 100;

}  // namespace

zdorov::zdorov()
    : Form(kName, words::say("zdorov", "Здоровье"), {kWidth, kOkTop + kButtonHeight + kMargin},
           {.task_bar_entry = false}) {
    add<ui::Picture>("Picture1", ui::Rect{kMargin, kMargin, kPictureSide, kPictureSide}, nullptr, "doctor");
    const int text_w = kWidth - kTextX - kMargin;
    txt1 = add<ui::TextField>("txt1", ui::Rect{kTextX, kMargin + 2, text_w, kFieldHeight}, nullptr,
                              ui::fields::kText);
    txt2 = add<ui::TextField>("txt2", ui::Rect{kTextX, kMargin + 2 + kFieldHeight, text_w, kFieldHeight},
                              nullptr, ui::fields::kText);
    auto* cmdok = add<ui::Button>("cmdok", ui::Rect{kWidth - kMargin - kOkW, kOkTop, kOkW, kButtonHeight},
                                  nullptr, "OK");
    cmdok->on_click = [this] { discard(); };
    set_default_button(cmdok);
}

void zdorov::load() {
    const GameState& s = game();
    txt1->set_text(verdict_line(s.zdorovie));
    txt2->set_text(lifespan_line(s.dolgojitie));
}
