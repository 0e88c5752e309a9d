// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/persist/player_folders.h"

#include "ui/user_places.h"

// Builds both folders from the user's data place; an empty base stays empty instead of becoming a
// path under the root.
std::string player_save_folder() {
    const std::string data = ui::user_data_place();
    return data.empty() ? std::string() : data + "/deltsar";
}

std::string autosave_folder() {
    const std::string saves = player_save_folder();
    return saves.empty() ? std::string() : saves + "/autosave";
}
