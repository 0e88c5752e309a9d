// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/save_path.h"

#include <string_view>

namespace {
constexpr std::string_view kKeyboardOrder = "QWERTYUIOPASDFGHJKLZXCVBNM";
}  // namespace

LetterTable keyboard_letters() {
    LetterTable bukvi;
    for (std::size_t i = 0; i < kKeyboardOrder.size(); ++i) {
        const char capital = kKeyboardOrder[i];
        bukvi[1 + i] = std::string(1, capital);
        bukvi[1 + kKeyboardOrder.size() + i] = std::string(1, static_cast<char>(capital - 'A' + 'a'));
    }
    return bukvi;
}

std::string save_path(const LetterTable& bukvi, const std::string& dir, const std::string& name,
                      char separator) {
    // A name typed as a whole path from the root names its file itself, not one under the directory.
    if (!name.empty() && name.front() == separator) return name;
    std::string path = dir + separator + name;
    // A drive root's path already ends in a backslash, which the join has just doubled.
    for (std::size_t i = 1; i < bukvi.size(); ++i) {
        if (path == bukvi[i] + ":\\\\" + name) path = dir + name;
    }
    // The same holds for every directory that ends in the separator, such as the root of the file system.
    if (!dir.empty() && dir.back() == separator) path = dir + name;
    return path;
}
