#include "screens/persist/autosave.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/say.h"
#include "game/history_file.h"
#include "game/save/autosave_names.h"
#include "screens/module1.h"
#include "screens/persist/game_files.h"
#include "screens/persist/player_folders.h"
#include "ui/file_names.h"
#include "ui/files/file_errors.h"
#include "ui/files/file_remover.h"
#include "ui/program.h"

namespace {

namespace fs = std::filesystem;

// The regular files of the folder, with when each was written; what went wrong in reading it.
std::optional<std::string> list_files(const std::string& folder, std::vector<AutosaveFile>& files) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        struct stat info {};
        if (::lstat((folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        files.push_back({name, std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec});
    }
    if (!error) return std::nullopt;
    return ui::file_error_cause(error.value(), ui::FileAction::read_folder);
}

std::optional<std::string> remove_old_autosaves(const std::string& folder) {
    std::vector<AutosaveFile> files;
    if (auto problem = list_files(folder, files)) return problem;
    for (const std::string& name : autosaves_beyond(files)) {
        const std::string path = folder + "/" + name;
        if (auto problem = remove_own_file(path)) return problem;
        if (auto problem = remove_own_file(history_path(path))) return problem;
    }
    return std::nullopt;
}

std::optional<std::string> write_autosave() {
    const std::string folder = autosave_folder();
    if (folder.empty()) return words::say("autosave", "не задана домашняя папка");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return ui::file_error_cause(error.value(), ui::FileAction::write_file);
    const std::string path = folder + "/" + autosave_name(game());
    if (const auto failure = write_game_files(path, game(), NamedBy::game)) return failure->cause;
    return remove_old_autosaves(folder);
}

}  // namespace

void autosave() {
    const auto problem = write_autosave();
    bool& told = module1().autosave_failure_told;
    if (!problem || told) {
        told = problem.has_value();
        return;
    }
    told = true;
    ui::message_box(
        words::say("autosave", "Игра не сохранена автоматически в папку %1 (%2); она продолжается как обычно")
            .arg(ui::shown_name(autosave_folder().empty() ? "~/.local/share/deltsar/autosave"
                                                          : autosave_folder()))
            .arg(*problem),
        words::say("autosave", "Автосохранение"), ui::Icon::warning);
}

std::optional<std::string> newest_autosave() {
    std::vector<AutosaveFile> files;
    if (list_files(autosave_folder(), files)) return std::nullopt;
    const auto newest = autosaves_newest_first(files);
    if (newest.empty()) return std::nullopt;
    return autosave_folder() + "/" + newest.front().name;
}
