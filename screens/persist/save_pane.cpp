// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/save_pane.h"

#include <sys/stat.h>

#include <ctime>

#include "base/say.h"
#include "game/history.h"
#include "game/new_game.h"
#include "game/proverka.h"
#include "game/save/autosave_names.h"
#include "game/save/save_file.h"
#include "game/save/save_path.h"
#include "game/season_names.h"
#include "ui/file_names.h"

// Shows what a chosen file holds without touching the running game. show_file blanks the pane,
// builds the path, reads the save into a GameState of its own and sets the texts from shown_game
// by index, so these rows, the fields and that array must keep one order.
const std::array<SavePane::Row, 7> SavePane::kRows{{
    {"txtimia", SAY_LATER("save_pane", "Игрок"), false},
    {"txtvozrast", SAY_LATER("save_pane", "Возраст"), true},
    {"txtsloznost", SAY_LATER("save_pane", "Сложность"), false},
    {"txtvremia", SAY_LATER("save_pane", "Сезон"), false},
    {"txtsostoianie", SAY_LATER("save_pane", "Состояние"), true},
    {"txtkapital", SAY_LATER("save_pane", "Чистый капитал"), true},
    {"txtzapisana", SAY_LATER("save_pane", "Записана"), false},
}};

namespace {

// When the file was last written, in the player's local time.
std::string written_at(const struct stat& info) {
    std::tm local{};
    localtime_r(&info.st_mtim.tv_sec, &local);
    char text[32];
    // strftime returns the length it wrote, 16 characters for a date such as 05.03.2024 17:40, and
    // that length bounds the string.
    return std::string(text, std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local));
}

// The fortune and the net worth as the panel shows them once the game is loaded.
std::array<std::string, SavePane::kRows.size()> shown_game(GameState s, const struct stat& info) {
    // Works on the by-value copy, and before the snapshot, so the money figures are taken from the
    // state proverka leaves.
    proverka(s);
    const Snapshot money = take_snapshot(s, {});
    return {shown_player_name(s.imia),
            std::to_string(s.vozrast),
            difficulty_text(s.sloznost),
            shown_season_name(s.vremia) + " " + std::to_string(s.god),
            std::to_string(money.sostoianie),
            std::to_string(money.chistiikapital),
            written_at(info)};
}

}  // namespace

void SavePane::show_file(const std::string& folder, const std::string& name, bool saving) {
    // Cleared first, so that no early return below leaves the previous file's figures standing.
    for (ui::TextField* field : fields_) field->set_text("");
    lblfail_->set_caption("");
    if (name.empty()) return;
    // The dialog's choose builds its path with the same letters and function, so the pane
    // describes the file the button would act on.
    const std::string path = save_path(keyboard_letters(), folder, name);
    // A link in the folder is there, whatever it leads to: the reader tells what is wrong with it.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        lblfail_->set_caption(
            saving ? words::say("save_pane", "Такого файла ещё нет: игра запишется в новый файл")
                   : words::say("save_pane", "Файла %1 нет в папке %2")
                         .arg(ui::shown_name(name))
                         .arg(ui::shown_name(folder))
                         .str());
        return;
    }
    GameState s;
    if (const auto problem = read_save_file(path, s)) {
        lblfail_->set_caption(words::say("save_pane", "Это не записанная игра: %1").arg(*problem));
        return;
    }
    ::stat(path.c_str(), &info);
    // By now info has been filled again by stat, which follows a link, so the time shown is that
    // of the file it leads to and not of the link.
    const auto texts = shown_game(s, info);
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->set_text(texts[i]);
    // Saving is tested first: in save mode an autosave gets the warning that it will be replaced,
    // not the word on continuing its game.
    if (saving) {
        lblfail_->set_caption(words::say("save_pane", "Запись заменит эту игру"));
    } else if (is_game_autosave(path)) {
        lblfail_->set_caption(words::say("save_pane", "Автосохранение: загрузка продолжит ту же игру"));
    }
}
