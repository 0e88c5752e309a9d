// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sloznostigri.h"

#include "base/say.h"
#include "screens/module1.h"
#include "ui/layout_metrics.h"

namespace {

using namespace ui::metrics;

constexpr int kWidth = 330;
// The margins and the two gaps come off first, then a third goes to each option; integer division
// may leave up to two pixels unused at the right.
constexpr int kOptionW = (kWidth - 2 * kMargin - 2 * kSpacing) / 3;
constexpr int kOptionH = 24;
constexpr int kGoTop = kMargin + kOptionH + 2 * kSpacing;

constexpr ui::Rect option(int column) {
    return {kMargin + column * (kOptionW + kSpacing), kMargin, kOptionW, kOptionH};
}

}  // namespace

sloznostigri::sloznostigri()
    : Form(kName, words::say("sloznostigri", "Сложность игры"), {kWidth, kGoTop + kButtonHeight + kMargin},
           {.close_box = false}) {
    Option1 = add<ui::OptionButton>("Option1", option(0), nullptr, words::say("sloznostigri", "Легко"));
    Option2 = add<ui::OptionButton>("Option2", option(1), nullptr, words::say("sloznostigri", "Средне"));
    Option3 = add<ui::OptionButton>("Option3", option(2), nullptr, words::say("sloznostigri", "Трудно"));
    // One option is selected from the start, so the button can be pressed at once.
    Option1->select();
    auto* cmdgo = add<ui::Button>("cmdgo", ui::Rect{kMargin, kGoTop, kWidth - 2 * kMargin, kButtonHeight},
                                  nullptr, words::say("sloznostigri", "Играть"));
    cmdgo->on_click = [this] {
        // The choice is read only at the press, and 1 is what remains when neither Option3 nor
        // Option2 is selected.
        game().sloznost = Option3->selected() ? 3 : Option2->selected() ? 2 : 1;
        discard();
    };
    set_default_button(cmdgo);
    // On the checked option the arrow keys change the difficulty at once.
    set_first_focus(Option1);
}

// Stores 1 even if Option3 was selected at that moment, because a selection counts only once the
// button is pressed.
void sloznostigri::on_window_lost() {
    game().sloznost = 1;
    discard();
}
