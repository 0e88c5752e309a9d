#include "screens/casino/cash_field.h"

#include "app/kapitor.h"
#include "ui/number_text.h"
#include "ui/program.h"

// The field always holds a number written by the game itself.
i32 cash_field_number() {
    return saturate<i32>(ui::read_number(ui::screen<Kapitor>().txtnalichnie->text()).value_or(0));
}

void set_cash_field(std::int64_t dollars) {
    ui::screen<Kapitor>().txtnalichnie->set_number(saturate<i32>(dollars));
}
