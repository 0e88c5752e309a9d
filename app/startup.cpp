// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <limits>
#include <optional>
#include <utility>

#include "app/kapitor.h"
#include "app/screen_effects.h"
#include "app/sloznostigri.h"
#include "base/number_text.h"
#include "base/say.h"
#include "game/deals/stake_prices.h"
#include "game/new_game.h"
#include "game/proverka.h"
#include "game/season/prices.h"
#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "screens/persist/game_files.h"
#include "screens/persist/player_folders.h"
#include "screens/trade/buyshell.h"
#include "ui/file_names.h"
#include "ui/player_name.h"
#include "ui/program.h"

namespace {

// The age answer read as a whole number within the i16 range; anything else is asked again.
i16 ask_age(GameState& s) {
    for (;;) {
        s.run.otvetvozrast =
            ui::input_box(words::say("startup", "Сколько вам лет?"), words::say("startup", "Возраст"), "18");
        if (s.run.otvetvozrast.empty()) s.run.otvetvozrast = "18";
        const auto age = base::read_number(s.run.otvetvozrast);
        if (age && *age >= std::numeric_limits<i16>::min() && *age <= std::numeric_limits<i16>::max()) {
            return static_cast<i16>(*age);
        }
        if (ui::Program::current().ended()) return 18;
    }
}

// The name is kept as typed; the player hears once which of its characters a saved game will not keep.
void ask_name(GameState& s) {
    s.imia =
        composed_name(ui::input_box(words::say("startup", "Введите имя"), words::say("startup", "Имя"), ""));
    const std::string unsaved = unsaved_characters(s.imia);
    if (!unsaved.empty())
        ui::message_box(
            words::say("startup", "В сохранённой игре вместо этих знаков будет «?»: %1").arg(unsaved),
            words::say("startup", "Имя"));
}

void ask_questions(GameState& s) {
    ask_name(s);
    s.vozrast = ask_age(s);
    if (s.imia.empty()) s.imia = kNamelessPlayer;
    if (s.vozrast < 14) {
        ui::message_box(words::say("startup", "Меньше 14-и лет ставить нельзя"),
                        words::say("startup", "Нельзя"));
        s.vozrast = 14;
    }
    s.nachvozrast = s.vozrast;
    ui::screen<sloznostigri>().show_modal();
}

StartRequest pending_request;

struct OpenedGame {
    GameState state;
    std::string path;
};

// The game the command line names, read before any question; a file that is not a sound save is told and
// the game starts as usual. `note` says what the player should know instead.
std::optional<OpenedGame> open_requested(std::string& note) {
    StartRequest request = std::exchange(pending_request, {});
    if (request.continue_last) {
        std::string problem;
        const auto newest = newest_autosave(problem);
        if (!newest) {
            note = problem.empty() ? words::say("startup", "Автосохранённых игр нет: начата новая игра").str()
                                   : words::say("startup",
                                                "Папка автосохранений %1 не прочитана (%2): начата "
                                                "новая игра")
                                         .arg(ui::shown_name(autosave_folder()))
                                         .arg(problem)
                                         .str();
            return std::nullopt;
        }
        request.file = *newest;
    }
    if (request.file.empty()) return std::nullopt;
    auto loaded = read_game_or_tell(request.file);
    if (!loaded) return std::nullopt;
    return OpenedGame{std::move(*loaded), request.file};
}

// The opened game was never started in this run: a restart begins its player again at the loaded age.
void adopt_opened(OpenedGame opened) {
    adopt_loaded_game(std::move(opened.state), opened.path);
    GameState& s = game();
    s.nachvozrast = s.vozrast;
    s.run.otvetvozrast = std::to_string(s.vozrast);
}

}  // namespace

void startup_sequence() {
    GameState& s = game();
    std::string note;
    auto opened = s.run.zanovo == 0 ? open_requested(note) : std::nullopt;
    if (s.run.zanovo == 0 && !opened) ask_questions(s);
    effects().show_difficulty(s);
    s = start_values(s);
    clear_buyshell_for_restart();
    kodi(s);
    cennik(s, random_source(), effects());
    proverka(s, effects());
    poroverkabirza(s, effects());
    history().begin(s);
    if (opened) adopt_opened(std::move(*opened));
    if (!note.empty()) ui::screen<Kapitor>().txthelp->set_text(note);
}

std::string no_desktop_line() {
    return words::say("startup",
                      "deltsar: игре нужен графический рабочий стол; запустите её в сеансе X11 или Wayland "
                      "(там заданы переменные DISPLAY или WAYLAND_DISPLAY)");
}

void start_program(StartRequest request) {
    pending_request = std::move(request);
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
