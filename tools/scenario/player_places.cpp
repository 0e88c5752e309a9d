// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/scenario/player_places.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace scenario {

namespace {

// Points XDG_DATA_HOME and XDG_CONFIG_HOME at a new temporary folder for the lifetime of an
// object. The constructor saves both variables before it changes either, and the destructor puts
// them back before it deletes the folder. If no folder can be made, root_ stays empty, the
// variables keep their values and nothing is deleted.
bool remember(const char* name, std::string& value) {
    const char* set = std::getenv(name);
    if (set) value = set;
    return set != nullptr;
}

// A variable that was unset must be removed again, because one set to an empty string is a
// different state.
void restore(const char* name, bool had, const std::string& value) {
    if (had) {
        setenv(name, value.c_str(), 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

PlayerPlaces::PlayerPlaces() {
    had_data_ = remember("XDG_DATA_HOME", saved_data_);
    had_config_ = remember("XDG_CONFIG_HOME", saved_config_);
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "deltsar-scenario-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer with its
    // own terminating null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) return;
    root_ = name.data();
    data_ = root_ + "/data";
    std::filesystem::create_directory(data_, error);
    std::filesystem::create_directory(root_ + "/config", error);
    setenv("XDG_DATA_HOME", data_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
}

PlayerPlaces::~PlayerPlaces() {
    restore("XDG_DATA_HOME", had_data_, saved_data_);
    restore("XDG_CONFIG_HOME", had_config_, saved_config_);
    if (root_.empty()) return;
    // A script may have taken the rights to a folder away to see a save refused.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The rights are added before the iterator moves on, so that it can descend into this
        // folder. Links are passed over because permissions would follow them out of the tree.
        if (it->is_directory(error) && !it->is_symlink(error))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(root_, error);
}

}  // namespace scenario
