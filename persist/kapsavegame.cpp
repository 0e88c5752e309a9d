/*
 * Saves the running game under the name in putsave with ".dlr" added, and tells the player when
 * that fails.
 */
#include "core/kapitor.h"
#include "core/module1.h"
#include "persist/save_file_io.h"
#include "persist/save_format.h"
#include "persist/save_game.h"
#include "ui/file_names.h"
#include "ui/program.h"

namespace {

std::optional<std::string> write_save(const std::string& path, GameState& s) {
    const std::string text = save_file_text(s);
    // Checked before anything is written, so a text that is too long leaves the previous file as
    // it was.
    if (text.size() > kMaxSaveFileBytes) return "игра слишком велика для файла записи";
    return write_whole_file(path, text);
}

}  // namespace

bool kapsavegame() {
    GameState& s = game();
    const std::string path = s.run.putsave + ".dlr";
    // A value here means failure; an empty optional is success.
    if (const auto problem = write_save(path, s)) {
        ui::message_box("Не удалось сохранить игру в файл " + ui::shown_name(path) + " (" + *problem + ")",
                        "Ошибка записи", ui::Icon::error);
        return false;
    }
    s.run.nomerfaila = kLowestFreeFileHandle;
    proverka();
    return true;
}
