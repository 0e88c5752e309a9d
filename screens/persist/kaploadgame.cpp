#include "app/kapitor.h"
#include "app/startup.h"
#include "game/history.h"
#include "game/save/ownership_marks.h"
#include "game/save/save_file.h"
#include "game/save/save_game.h"
#include "game/season/market.h"
#include "game/state_table.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/file_names.h"
#include "ui/number_text.h"
#include "ui/program.h"

namespace {

// The buy/sell screen shows the loaded prices, which are the prices the next purchase pays.
void show_prices() {
    buyshell& screen = ui::screen<buyshell>();
    for (const StateVariable& row : state_variables()) {
        if (row.save_line == 0 || !row.name.starts_with("cena")) continue;
        if (ui::TextField* field = screen.price_field(row.name))
            field->set_number(*std::get<i32*>(row.where(game())));
    }
}

// The panel shows the loaded game's difficulty, a value the game never sets as its number.
void show_difficulty(i16 sloznost) {
    const std::string word = difficulty_text(sloznost);
    ui::screen<Kapitor>().txtsloznost->set_text(word.empty() ? ui::number_text(sloznost) : word);
}

}  // namespace

bool kaploadgame() {
    GameState& s = game();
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
    rebuild_ownership_marks();
    show_prices();
    proverka();
    poroverkabirza();
    show_difficulty(s.sloznost);
    history().begin(s);
    return true;
}
