// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ui {

// The root directories of the mounted volumes, the root of the file system first, as last listed while
// the mounts stay as they were.
std::vector<std::string> volume_roots();

// The same list asked of the system afresh.
std::vector<std::string> list_volume_roots();

// The volume root that holds a path: the longest root that is a prefix of it.
std::string volume_of(const std::string& path, const std::vector<std::string>& roots);

}  // namespace ui
