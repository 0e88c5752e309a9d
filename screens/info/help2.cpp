#include "screens/info/help2.h"

#include "screens/info/help_text.h"

help2::help2() : Form(kName, "HELP2", {481, 458}, {.task_bar_entry = false}) {
    Text1 = add<ui::TextField>(
        "Text1", ui::Rect{0, 0, 481, 409}, nullptr,
        ui::TextFieldStyle{
            .read_only = false, .multi_line = true, .border = true, .window_background = true});
    add<ui::Button>("cmdexit", ui::Rect{0, 409, 481, 49}, nullptr, "Выход")->on_click = [this] { discard(); };
}

void help2::load() {
    Text1->set_text(help_text());
}
