#pragma once

#include <optional>
#include <string>

namespace ui {

// The player's settings file, in the desktop's place for a user's configuration, named after the game's
// application id: $XDG_CONFIG_HOME/org.example.deltsar.conf.
std::string settings_file_path();

// One text setting of that file by its key ("saves/folder"); nothing when the file or the key is missing.
std::optional<std::string> read_setting(const std::string& key);
void write_setting(const std::string& key, const std::string& value);

}  // namespace ui
