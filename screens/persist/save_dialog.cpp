/*
 * Sets both mode flags before the modal screen opens, because its load() reads them: -1 turns a
 * mode on.
 */
#include "screens/persist/save_dialog.h"

#include "screens/module1.h"
#include "screens/persist/savegame.h"
#include "ui/program.h"

namespace {

void open_dialog(i16 rezim1, i16 rezim2) {
    game().run.rezim1 = rezim1;
    game().run.rezim2 = rezim2;
    ui::screen<savegame>().show_modal();
}

}  // namespace

void open_save_dialog() {
    open_dialog(-1, 0);
}

void open_load_dialog() {
    open_dialog(0, -1);
}
