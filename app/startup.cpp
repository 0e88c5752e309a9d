#include "app/startup.h"

#include <limits>

#include "app/kapitor.h"
#include "app/screen_effects.h"
#include "app/sloznostigri.h"
#include "game/new_game.h"
#include "game/proverka.h"
#include "game/season/market.h"
#include "game/season/prices.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/number_text.h"
#include "ui/player_name.h"
#include "ui/program.h"

namespace {

// The age answer read as a whole number within the i16 range; anything else is asked again.
i16 ask_age(GameState& s) {
    for (;;) {
        s.run.otvetvozrast = ui::input_box("Сколько вам лет?", "Возраст", "18");
        if (s.run.otvetvozrast.empty()) s.run.otvetvozrast = "18";
        const auto age = ui::read_number(s.run.otvetvozrast);
        if (age && *age >= std::numeric_limits<i16>::min() && *age <= std::numeric_limits<i16>::max()) {
            return static_cast<i16>(*age);
        }
        if (ui::Program::current().ended()) return 18;
    }
}

// The name is kept as typed; the player hears once which of its characters a saved game will not keep.
void ask_name(GameState& s) {
    s.imia = composed_name(ui::input_box("Введите имя", "Имя", ""));
    const std::string unsaved = unsaved_characters(s.imia);
    if (!unsaved.empty())
        ui::message_box("В сохранённой игре вместо этих знаков будет «?»: " + unsaved, "Имя");
}

void ask_questions(GameState& s) {
    ask_name(s);
    s.vozrast = ask_age(s);
    if (s.imia.empty()) s.imia = "Безымянный Игрок";
    if (s.vozrast < 14) {
        ui::message_box("Меньше 14-и лет ставить нельзя", "Нельзя");
        s.vozrast = 14;
    }
    s.nachvozrast = s.vozrast;
    ui::screen<sloznostigri>().show_modal();
}

}  // namespace

void startup_sequence() {
    GameState& s = game();
    if (s.run.zanovo == 0) ask_questions(s);
    effects().show_difficulty(s);
    s = start_values(s);
    clear_buyshell_for_restart();
    kodi(s);
    cennik(s, random_source(), effects());
    proverka(s, effects());
    poroverkabirza(s, effects());
    history().begin(s);
}

void start_program() {
    show_effects_on(screen_effects());
    ui::screen<Kapitor>().show();
}
void restart() {
    ui::Program& program = ui::Program::current();
    if (ui::Form* old = program.find(Kapitor::kName)) {
        old->hide();
        old->discard();
    }
    game().run.zanovo = -1;
    start_program();
}
