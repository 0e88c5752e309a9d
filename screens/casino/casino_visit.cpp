// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/casino/casino_visit.h"

#include "screens/casino/kazino.h"
#include "screens/casino/payvhod.h"
#include "screens/module1.h"
#include "ui/program.h"

// The entrance's modal run lasts the whole visit; the main screen's cash field already shows what the
// player leaves with, so the info panel is not refreshed here.
void casino_visit() {
    ui::screen<payvhod>().show_modal();
    ui::Form* casino = ui::Program::current().find(kazino::kName);
    if (!casino) return;
    leave_casino(game(), static_cast<kazino*>(casino)->visit());
    casino->discard();
}
