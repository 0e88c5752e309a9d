// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/trade/open_trade.h"

#include "screens/trade/bankir.h"
#include "screens/trade/birja.h"
#include "screens/trade/buyshell.h"
#include "ui/program.h"

// Each function asks the ui layer for one trading screen and shows it, returning no result to the
// caller.
void open_buyshell() {
    ui::screen<buyshell>().show();
}

void open_birja() {
    ui::screen<birja>().show();
}

void open_bankir() {
    ui::screen<bankir>().show();
}
