// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/info/info_screens.h"

#include "screens/info/about.h"
#include "screens/info/help2.h"
#include "ui/program.h"

// Each function fetches its screen by type; only the about screen is shown modally.
void show_about() {
    ui::screen<about>().show_modal();
}

void show_help() {
    ui::screen<help2>().show();
}
