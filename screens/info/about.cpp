#include "screens/info/about.h"

#include "screens/info/credits.h"

about::about() : Form(kName, "О программе", {440, 265}) {
    add<ui::Label>("lblVersion", ui::Rect{0, 0, 259, 15}, nullptr, credits::kVersionLine);
    add<ui::Label>("lblDescription", ui::Rect{0, 16, 427, 158}, nullptr, credits::kDescription);
    add<ui::Label>("lblDisclaimer", ui::Rect{0, 176, 433, 39}, nullptr, credits::kDisclaimer);
    auto* cmdexit = add<ui::Button>("cmdexit", ui::Rect{0, 224, 440, 41}, nullptr, "Выход");
    cmdexit->on_click = [this] { discard(); };
    set_default_button(cmdexit);
}
