// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/save_dialog.h"

#include <utility>

#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "screens/persist/savegame.h"
#include "ui/program.h"

namespace {

std::string done;

std::string open_dialog(i16 rezim1, i16 rezim2) {
    game().run.rezim1 = rezim1;
    game().run.rezim2 = rezim2;
    done.clear();
    ui::screen<savegame>().show_modal();
    return std::exchange(done, {});
}

}  // namespace

std::string open_save_dialog() {
    return open_dialog(-1, 0);
}

std::string open_load_dialog() {
    return open_dialog(0, -1);
}

void note_file_done(std::string note) {
    done = std::move(note);
}

bool autosave_before_replacing() {
    autosave();
    // The game that replaces it reads its own files only once this one is on disk.
    finish_autosaves();
    return !module1().autosave.failure_told;
}
