#include "screens/info/about.h"

#include "screens/info/credits.h"
#include "screens/info/credits_layout.h"

about::about() : Form(kName, "О программе", credits_layout::kSize) {
    add<ui::Label>("lblVersion", credits_layout::kVersion, nullptr, credits::kVersionLine);
    add<ui::Label>("lblDescription", credits_layout::kDescription, nullptr, credits::kDescription);
    add<ui::Label>("lblDisclaimer", credits_layout::kDisclaimer, nullptr, credits::kDisclaimer);
    auto* cmdexit = add<ui::Button>("cmdexit", credits_layout::button(0, 1, 100), nullptr, "Выход");
    cmdexit->on_click = [this] { discard(); };
    set_default_button(cmdexit);
}
