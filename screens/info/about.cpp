// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/about.h"

#include "base/say.h"
#include "game/credits.h"
#include "screens/info/credits_layout.h"
#include "screens/info/zalslavy.h"
#include "ui/program.h"

// Puts the credit texts and two buttons at the places worked out in credits_layout, so a longer
// text needs its rectangle changed there. The version line is shown as it stands, while the other
// texts go through words::say.
about::about() : Form(kName, words::say("about", "О программе"), credits_layout::kAboutSize) {
    add<ui::Label>("lblVersion", credits_layout::kVersion, nullptr, credits::kVersionLine);
    add<ui::Label>("lblDescription", credits_layout::kDescription, nullptr,
                   words::say("credits", credits::kDescription));
    add<ui::Label>("lblDisclaimer", credits_layout::kDisclaimer, nullptr,
                   words::say("credits", credits::kDisclaimer));
    add<ui::Label>("lblLicence", credits_layout::kLicence, nullptr,
                   words::say("credits", credits::kLicenceLine));
    auto* cmdexit =
        add<ui::Button>("cmdexit", credits_layout::button(1, 2, 100, credits_layout::kAboutButtonsTop),
                        nullptr, words::say("about", "Выход"));
    // Index 0 is the left place, so this button stands left of the exit although it is added after
    // it.
    auto* cmdzal =
        add<ui::Button>("cmdzal", credits_layout::button(0, 2, 100, credits_layout::kAboutButtonsTop),
                        nullptr, words::say("about", "Зал славы"));
    // The hall opens over this screen, which is not discarded and is there again afterwards.
    cmdzal->on_click = [] { ui::screen<zalslavy>().show_modal(); };
    cmdexit->on_click = [this] { discard(); };
    set_default_button(cmdexit);
}
