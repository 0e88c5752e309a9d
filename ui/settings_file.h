// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

class QSettings;

namespace ui {

// The player's settings file, in the desktop's place for a user's configuration, named after the game's
// application id: $XDG_CONFIG_HOME/org.example.deltsar.conf; empty when the player has no such place.
std::string settings_file_path();

// One text setting of that file by its key ("saves/folder"); nothing when the file or the key is missing.
std::optional<std::string> read_setting(const std::string& key);
void write_setting(const std::string& key, const std::string& value);

// The settings file at `path`, for `look` to read, as Qt's settings over a private copy of it, so that Qt
// never opens, locks or replaces the file itself. Only a regular file (reached through links or not) of a
// settings file's size is read, without ever waiting on it; anything else reads as no settings. A regular
// file that is too large or holds no settings is set aside beside itself, as "….damaged", and reads as no
// settings.
void read_settings(const std::string& path, const std::function<void(QSettings&)>& look);

// Reads the settings as above, lets `change` change them and writes them back whole through the game's
// own writer, in the file's own place, never through a link. Another game changing them at the same time
// is waited for a moment, never longer: the change is then not kept, and the game goes on. Whether the
// change was kept.
bool change_settings(const std::string& path, const std::function<void(QSettings&)>& change);

}  // namespace ui
