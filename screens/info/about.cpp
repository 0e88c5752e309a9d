#include "screens/info/about.h"

#include "game/credits.h"
#include "screens/info/credits_layout.h"

about::about() : Form(kName, "О программе", credits_layout::kAboutSize) {
    add<ui::Label>("lblVersion", credits_layout::kVersion, nullptr, credits::kVersionLine);
    add<ui::Label>("lblDescription", credits_layout::kDescription, nullptr, credits::kDescription);
    add<ui::Label>("lblDisclaimer", credits_layout::kDisclaimer, nullptr, credits::kDisclaimer);
    add<ui::Label>("lblLicence", credits_layout::kLicence, nullptr, credits::kLicenceLine);
    auto* cmdexit = add<ui::Button>(
        "cmdexit", credits_layout::button(0, 1, 100, credits_layout::kAboutButtonsTop), nullptr, "Выход");
    cmdexit->on_click = [this] { discard(); };
    set_default_button(cmdexit);
}
