#include "screens/casino/payvhod.h"

#include "core/module1.h"
#include "screens/casino/cash_field.h"
#include "screens/casino/kazino.h"
#include "ui/program.h"

namespace {

constexpr i32 kEntranceFee = 500;

// The entrance closes before the casino opens; the casino's load reads the cash field as left here.
void enter_casino(payvhod& entrance) {
    entrance.discard();
    ui::screen<kazino>().show_modal();
}

}  // namespace

payvhod::payvhod() : Form(kName, "Вход в казино", {424, 200}, {.close_box = true, .task_bar_entry = false}) {
    add<ui::Picture>("picvhod", ui::Rect{0, 0, 424, 110}, nullptr, "casino_entrance");
    add<ui::Label>("lblvhod", ui::Rect{10, 120, 404, 20}, nullptr, "Заплатите за вход 500$");
    auto* cmdpay = add<ui::Button>("cmdpay", ui::Rect{10, 152, 128, 32}, nullptr, "Заплатить");
    cmdpay->on_click = [this] { pay(); };
    set_default_button(cmdpay);
    add<ui::Button>("cmdohrana", ui::Rect{146, 152, 132, 32}, nullptr, "Натравить охрану")->on_click =
        [this] { set_guards_on(); };
    add<ui::Button>("cmdexit", ui::Rect{286, 152, 128, 32}, nullptr, "Уйти")->on_click = [this] {
        discard();
    };
}

void payvhod::pay() {
    const i32 cash = cash_field_number();
    if (cash < kEntranceFee) {
        ui::message_box("У вас нет 500$", "Нет");
        discard();
        return;
    }
    set_cash_field(std::int64_t{cash} - kEntranceFee);
    enter_casino(*this);
}

// The guards let the player in free; without them the doorman stands firm and the entrance stays open.
void payvhod::set_guards_on() {
    if (game().staff[StaffIndex::ohrana].flag != -1) {
        ui::message_box("У вас нет охраны", "Нет");
        return;
    }
    enter_casino(*this);
}
