#include "app/startup.h"

#include <array>
#include <limits>

#include "app/kapitor.h"
#include "app/sloznostigri.h"
#include "game/history.h"
#include "game/save/player_name.h"
#include "game/season/market.h"
#include "game/season/prices.h"
#include "screens/module1.h"
#include "screens/trade/buyshell.h"
#include "ui/number_text.h"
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

std::string difficulty_text(i16 sloznost) {
    switch (sloznost) {
        case 1:
            return "Легко";
        case 2:
            return "Нормально";
        case 3:
            return "Трудно";
        default:
            return "";
    }
}

GameState start_values(const GameState& kept) {
    GameState s;
    s.imia = kept.imia;
    s.nachvozrast = kept.nachvozrast;
    s.sloznost = kept.sloznost;
    s.run = kept.run;

    s.vozrast = s.nachvozrast;
    s.godiposle = 4;
    s.dolgojitie = 61;
    s.normakredita = 5000;
    s.sezon = 1;
    s.god = 1999;
    s.vremia = "Весна";
    for (CompanyIndex c : kAllCompanies) s.companies[c].stoimost = info(c).start_value;
    static constexpr std::array<i32, 3> kStartCash{100000, 200000, 300000};
    s.nalichnie =
        s.sloznost >= 1 && s.sloznost <= 3 ? kStartCash[static_cast<std::size_t>(s.sloznost - 1)] : 0;
    s.sostoianie = s.nalichnie;
    return s;
}

void kodi() {
    GameState& s = game();
    if (s.imia == "%%%") s.nalichnie = 1000000;
    if (s.imia == "zolotoyrog") s.nalichnie = 10000000;
}

void startup_sequence(Kapitor& screen) {
    GameState& s = game();
    if (s.run.zanovo == 0) ask_questions(s);
    screen.txtsloznost->set_text(difficulty_text(s.sloznost));
    s = start_values(s);
    clear_buyshell_for_restart();
    kodi();
    cennik();
    proverka();
    poroverkabirza();
    history().begin(s);
}

void start_program() {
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
