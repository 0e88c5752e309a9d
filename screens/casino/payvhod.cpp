// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/casino/payvhod.h"

#include "base/number_text.h"
#include "base/say.h"
#include "screens/casino/kazino.h"
#include "screens/module1.h"
#include "ui/layout_metrics.h"
#include "ui/program.h"

namespace {

constexpr i32 kEntranceFee = 500;

using namespace ui::metrics;

// The entrance picture is a banner across the top; the fee and the three choices stand below it.
constexpr int kWidth = 424;
constexpr int kPictureH = 110;
constexpr int kLabelTop = kPictureH + kMargin;
constexpr int kLabelH = 20;
constexpr int kButtonsTop = kLabelTop + kLabelH + kSpacing;
constexpr int kButtonW = (kWidth - 2 * kMargin - 2 * kSpacing) / 3;

constexpr ui::Rect button(int index) {
    return {kMargin + index * (kButtonW + kSpacing), kButtonsTop, kButtonW, kButtonHeight};
}

// The entrance closes before the casino opens with the cash the player brings in.
void enter_casino(payvhod& entrance, i32 cash, i32 fee) {
    entrance.discard();
    kazino& casino = ui::screen<kazino>();
    casino.begin(cash, fee);
    casino.show_modal();
}

}  // namespace

payvhod::payvhod()
    : Form(kName, words::say("payvhod", "Вход в казино"), {kWidth, kButtonsTop + kButtonHeight + kMargin},
           {.close_box = true, .task_bar_entry = false}) {
    add<ui::Picture>("picvhod", ui::Rect{0, 0, kWidth, kPictureH}, nullptr, "casino_entrance");
    add<ui::Label>("lblvhod", ui::Rect{kMargin, kLabelTop, kWidth - 2 * kMargin, kLabelH}, nullptr,
                   words::say("payvhod", "Заплатите за вход %1").arg(base::money_text(kEntranceFee)));
    auto* cmdpay = add<ui::Button>("cmdpay", button(0), nullptr, words::say("payvhod", "Заплатить"));
    cmdpay->on_click = [this] { pay(); };
    set_default_button(cmdpay);
    add<ui::Button>("cmdohrana", button(1), nullptr, words::say("payvhod", "Натравить охрану"))->on_click =
        [this] { set_guards_on(); };
    add<ui::Button>("cmdexit", button(2), nullptr, words::say("payvhod", "Уйти"))->on_click = [this] {
        discard();
    };
}

void payvhod::pay() {
    const i32 cash = game().nalichnie;
    if (cash < kEntranceFee) {
        ui::message_box(words::say("payvhod", "У вас нет %1").arg(base::money_text(kEntranceFee)),
                        words::say("payvhod", "Нет"));
        discard();
        return;
    }
    enter_casino(*this, cash, kEntranceFee);
}

// The guards let the player in free; without them the doorman stands firm and the entrance stays open.
void payvhod::set_guards_on() {
    if (game().staff[StaffIndex::ohrana].flag != -1) {
        ui::message_box(words::say("payvhod", "У вас нет охраны"), words::say("payvhod", "Нет"));
        return;
    }
    enter_casino(*this, game().nalichnie, 0);
}
