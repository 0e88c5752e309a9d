/*
 * Reads the save named by `putload` and adopts it only when the read succeeds.
 */
#include "screens/module1.h"
#include "screens/persist/game_files.h"
#include "screens/persist/save_game.h"

bool kaploadgame() {
    const std::string path = game().run.putload;
    auto loaded = read_game_or_tell(path);
    if (!loaded) return false;
    adopt_loaded_game(std::move(*loaded), path);
    return true;
}
