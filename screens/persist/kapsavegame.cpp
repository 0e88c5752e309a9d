#include "game/files/file_writer.h"
#include "game/proverka.h"
#include "game/save/save_file.h"
#include "game/save/save_format.h"
#include "screens/module1.h"
#include "screens/persist/save_game.h"
#include "ui/file_names.h"
#include "ui/program.h"

namespace {

std::optional<WriteFailure> write_save(const std::string& path, GameState& s) {
    const std::string text = save_file_text(s);
    if (text.size() > kMaxSaveFileBytes) return WriteFailure{"игра слишком велика для файла записи"};
    return write_file(path, text);
}

}  // namespace

bool kapsavegame() {
    GameState& s = game();
    const std::string path = s.run.putsave + ".dlr";
    const auto failure = write_save(path, s);
    if (failure && !failure->replaced) {
        ui::message_box(
            "Не удалось сохранить игру в файл " + ui::shown_name(path) + " (" + failure->cause + ")",
            "Ошибка записи", ui::Icon::error);
        return false;
    }
    // The new file has replaced the old one whatever the disk says now: the dialog closes as after a save.
    if (failure) {
        ui::message_box("Игра сохранена в файл " + ui::shown_name(path) + ", но диск не подтвердил запись (" +
                            failure->cause + ")",
                        "Запись не подтверждена", ui::Icon::warning);
    }
    s.run.nomerfaila = kLowestFreeFileHandle;
    proverka(s, effects());
    return true;
}
