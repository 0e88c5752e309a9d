// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/save_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "screens/persist/player_folders.h"
#include "ui/settings_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "saves/folder";

bool same_folder(const fs::path& a, const char* b) {
    std::error_code error;
    return b != nullptr && fs::equivalent(a, b, error);
}

// A folder the player chose by starting the game in it: not the home folder a menu starts in, not the root.
bool chosen_working_folder(const fs::path& folder) {
    return access(folder.c_str(), W_OK) == 0 && !same_folder(folder, std::getenv("HOME")) &&
           !same_folder(folder, "/");
}

}  // namespace

std::string dialog_start_folder() {
    std::error_code error;
    const fs::path working = fs::current_path(error);
    if (!error && chosen_working_folder(working)) return working.string();
    if (const auto last = ui::read_setting(kKey); last && fs::is_directory(*last, error)) return *last;
    const std::string saves = player_save_folder();
    fs::create_directories(saves, error);
    return fs::is_directory(saves, error) ? saves : working.string();
}

void remember_save_folder(const std::string& folder) {
    ui::write_setting(kKey, folder);
}
