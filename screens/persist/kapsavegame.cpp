// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "base/say.h"
#include "game/proverka.h"
#include "game/save/save_file.h"
#include "screens/module1.h"
#include "screens/persist/game_files.h"
#include "screens/persist/save_dialog.h"
#include "screens/persist/save_game.h"
#include "ui/file_names.h"
#include "ui/program.h"

// Saves the running game under putsave and sorts the result three ways: not in place, in place but
// unconfirmed, or written. Only the first returns false, which keeps the dialog open; the other
// two go on to refresh the game's checks and leave a note for the main screen.
bool kapsavegame() {
    GameState& s = game();
    const std::string path = s.run.putsave + ".dlr";
    const auto failure = write_game_files(path, s);
    // A failure with replaced set still counts as a save, so this way out is only for a file that
    // did not take its place; nothing below it runs then.
    if (failure && !failure->replaced) {
        ui::message_box(words::say("kapsavegame", "Не удалось сохранить игру в файл %1 (%2)")
                            .arg(ui::shown_name(path))
                            .arg(failure->cause),
                        words::say("kapsavegame", "Ошибка записи"), ui::Icon::error);
        return false;
    }
    // The new file has replaced the old one whatever the disk says now: the dialog closes as after a save.
    if (failure) {
        ui::message_box(
            words::say("kapsavegame", "Игра сохранена в файл %1, но диск не подтвердил запись (%2)")
                .arg(ui::shown_name(path))
                .arg(failure->cause),
            words::say("kapsavegame", "Запись не подтверждена"), ui::Icon::warning);
    }
    s.run.nomerfaila = kLowestFreeFileHandle;
    proverka(s, effects());
    note_file_done(words::say("kapsavegame", "Игра сохранена в файл %1")
                       .arg(ui::shown_name(std::filesystem::path(path).filename().string())));
    return true;
}
