// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "base/say.h"
#include "screens/module1.h"
#include "screens/persist/game_files.h"
#include "screens/persist/save_dialog.h"
#include "screens/persist/save_game.h"
#include "ui/file_names.h"

// Loads the game named by putload in a fixed order: read and check the file, autosave the running
// game, then put the loaded one in its place.
bool kaploadgame() {
    const std::string path = game().run.putload;
    auto loaded = read_game_or_tell(path);
    if (!loaded) return false;
    // Comes after the read, so a bad file causes no autosave, and before the adoption, which
    // overwrites the game being kept. A failed autosave changes only the note, not the load.
    const bool kept = autosave_before_replacing();
    adopt_loaded_game(std::move(*loaded), path);
    const std::string name = ui::shown_name(std::filesystem::path(path).filename().string());
    note_file_done(kept ? words::say("kaploadgame",
                                     "Загружена игра из файла %1; прежняя игра сохранена "
                                     "автоматически в папку autosave")
                              .arg(name)
                              .str()
                        : words::say("kaploadgame", "Загружена игра из файла %1").arg(name).str());
    return true;
}
