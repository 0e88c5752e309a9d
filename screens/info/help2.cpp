// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/help2.h"

#include "base/say.h"
#include "screens/info/help_text.h"
#include "ui/layout_metrics.h"

namespace {

using namespace ui::metrics;

// Shows the help text in one large editable field above an exit button. The constructor places
// both, and load() fills the field.
constexpr ui::Size kSize{481, 458};
constexpr int kExitW = 100;
// Placed up from the bottom edge; the text field ends one spacing above it, so a taller window
// gives its extra height to the text.
constexpr int kExitTop = kSize.h - kMargin - kButtonHeight;

}  // namespace

help2::help2() : Form(kName, words::say("help2", "HELP2"), kSize, {.task_bar_entry = false}) {
    Text1 = add<ui::TextField>(
        "Text1", ui::Rect{kMargin, kMargin, kSize.w - 2 * kMargin, kExitTop - kSpacing - kMargin}, nullptr,
        ui::TextFieldStyle{
            .read_only = false, .multi_line = true, .border = true, .window_background = true});
    add<ui::Button>("cmdexit", ui::Rect{kSize.w - kMargin - kExitW, kExitTop, kExitW, kButtonHeight}, nullptr,
                    words::say("help2", "Выход"))
        ->on_click = [this] { discard(); };
}

void help2::load() {
    Text1->set_text(help_text());
}
