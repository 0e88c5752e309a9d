#include "game/proverka.h"
#include "game/save/ownership_marks.h"
#include "game/save/save_file.h"
#include "game/season/market.h"
#include "game/season/prices.h"
#include "screens/module1.h"
#include "screens/persist/save_game.h"
#include "ui/file_names.h"
#include "ui/program.h"

bool kaploadgame() {
    GameState& s = game();
    Effects& fx = effects();
    const std::string path = s.run.putload;
    GameState loaded = s;
    // The whole file is read and checked into a copy first; the game only ever sees a sound save.
    if (const auto problem = read_save_file(path, loaded)) {
        ui::message_box("Не удалось загрузить игру из файла " + ui::shown_name(path) + " (" + *problem + ")",
                        "Ошибка загрузки", ui::Icon::error);
        return false;
    }
    s = std::move(loaded);
    s.run.nomerfaila = kLowestFreeFileHandle;
    rebuild_ownership_marks(s, fx);
    // The buy/sell screen shows the loaded prices, which are the prices the next purchase pays.
    fx.show_prices(prices_of(s));
    proverka(s, fx);
    poroverkabirza(s, fx);
    fx.show_difficulty(s);
    history().begin(s);
    return true;
}
