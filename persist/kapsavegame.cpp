#include "core/kapitor.h"
#include "core/module1.h"
#include "persist/save_file_io.h"
#include "persist/save_format.h"
#include "persist/save_game.h"
#include "ui/program.h"

bool kapsavegame() {
    GameState& s = game();
    const std::string path = s.run.putsave + ".dlr";
    const std::string text = save_file_text(s);
    if (text.size() > kMaxSaveFileBytes || !write_whole_file(path, text)) {
        ui::message_box("Не удалось сохранить игру в файл " + path, "Ошибка записи", ui::Icon::error);
        return false;
    }
    s.run.nomerfaila = kLowestFreeFileHandle;
    proverka();
    return true;
}
