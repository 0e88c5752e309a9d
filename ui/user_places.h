// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ui {

// The desktop's base folder for one kind of a user's files, as the XDG base directories have it: the
// variable's value when it is an absolute path (a relative one is ignored), else `under_home` inside
// $HOME when that is an absolute path; empty when there is no home at all, so that nothing is ever made
// at the root of the file system in its place.
std::string user_place(const char* variable, const char* under_home);

// $XDG_DATA_HOME, or ~/.local/share.
std::string user_data_place();
// $XDG_CONFIG_HOME, or ~/.config.
std::string user_config_place();

}  // namespace ui
