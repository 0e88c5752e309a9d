// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/game_files.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/say.h"
#include "game/deals/stake_prices.h"
#include "game/history_file.h"
#include "game/proverka.h"
#include "game/save/autosave_names.h"
#include "game/save/ownership_marks.h"
#include "game/save/save_file.h"
#include "game/save/save_format.h"
#include "game/season/prices.h"
#include "screens/module1.h"
#include "screens/persist/autosave.h"
#include "ui/file_names.h"
#include "ui/files/file_reader.h"
#include "ui/program.h"

namespace {

// The history that goes with the save, when it is whole and holds the loaded game.
std::optional<KeptHistory> saved_history(const std::string& path, const GameState& loaded) {
    const std::string history = history_of_save(path);
    // The reader makes room for as much as it may read: no more than the file holds, so that a short
    // history costs its own bytes and not those of the longest the game could write.
    struct stat info {};
    if (::stat(history.c_str(), &info) != 0) return std::nullopt;
    const std::size_t bound = std::min(most_history_bytes(), static_cast<std::size_t>(info.st_size));
    std::string bytes;
    if (read_file_start(history, bound, bytes) || bytes.size() > bound) return std::nullopt;
    return read_history_file_text(bytes, loaded);
}

}  // namespace

std::optional<WriteFailure> write_game_files(const std::string& path, GameState& s) {
    const std::string text = save_file_text(s);
    if (text.size() > kMaxSaveFileBytes)
        return WriteFailure{words::say("game_files", "игра слишком велика для файла записи")};
    auto failure = write_file(path, text, NamedBy::player);
    if (!failure || failure->replaced)
        write_file(history_path(path),
                   history_file_text(history().snapshots(), s, history().pending(s), history().identity()));
    return failure;
}

std::optional<GameState> read_game_or_tell(const std::string& path) {
    // An autosave still being written is read as it is once written.
    finish_autosaves();
    GameState loaded = game();
    const auto problem = read_save_file(path, loaded);
    if (!problem) return loaded;
    ui::message_box(words::say("game_files", "Не удалось загрузить игру из файла %1 (%2)")
                        .arg(ui::shown_name(path))
                        .arg(*problem),
                    words::say("game_files", "Ошибка загрузки"), ui::Icon::error);
    return std::nullopt;
}

void adopt_loaded_game(GameState loaded, const std::string& path) {
    GameState& s = game();
    Effects& fx = effects();
    auto kept = saved_history(path, loaded);
    s = std::move(loaded);
    s.run.nomerfaila = kLowestFreeFileHandle;
    rebuild_ownership_marks(s, fx);
    // The buy/sell screen shows the loaded prices, which are the prices the next purchase pays.
    fx.show_prices(prices_of(s));
    proverka(s, fx);
    poroverkabirza(s, fx);
    fx.show_difficulty(s);
    if (kept) {
        // An autosave goes on as its game; any other save begins a game of its own from what it kept.
        std::string identity = is_game_autosave(path) ? std::move(kept->identity) : std::string();
        history().resume(std::move(kept->snapshots), kept->pending, s, std::move(identity));
    } else {
        history().begin(s);
    }
}
