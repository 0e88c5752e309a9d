#include "screens/casino/casino_visit.h"

#include "screens/casino/cash_field.h"
#include "screens/casino/kazino.h"
#include "screens/casino/payvhod.h"
#include "screens/module1.h"
#include "ui/program.h"

// The entrance's modal run lasts the whole visit; the cash comes back from the main screen's field, which
// already shows it, so the info panel is not refreshed here.
void casino_visit() {
    ui::screen<payvhod>().show_modal();
    game().nalichnie = cash_field_number();
    if (ui::Form* casino = ui::Program::current().find(kazino::kName)) casino->discard();
}
