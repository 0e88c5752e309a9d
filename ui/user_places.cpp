// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/user_places.h"

#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

// An absolute path without its trailing slashes, or nothing.
std::string absolute(const char* value) {
    // An empty value fails here too, as its first character is the terminator.
    if (value == nullptr || value[0] != '/') return {};
    std::string_view path(value);
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    // The loop keeps the last character, so "///" ends as "/" and counts as nothing, while
    // "/srv/x//" gives "/srv/x".
    return path == "/" ? std::string() : std::string(path);
}

}  // namespace

std::string user_place(const char* variable, const char* under_home) {
    if (std::string set = absolute(std::getenv(variable)); !set.empty()) return set;
    const std::string home = absolute(std::getenv("HOME"));
    // absolute() left no trailing slash, so one separator joins them: "/srv/x/" and ".config" give
    // "/srv/x/.config".
    return home.empty() ? std::string() : home + "/" + under_home;
}

std::string user_data_place() {
    return user_place("XDG_DATA_HOME", ".local/share");
}

std::string user_config_place() {
    return user_place("XDG_CONFIG_HOME", ".config");
}

}  // namespace ui
