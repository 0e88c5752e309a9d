// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/not_a_file.h"

#include <sys/stat.h>

#include "base/say.h"

// Reads the file type bits of a mode and gives the refusal in the player's words. The last line
// catches whatever kind remains, such as a symbolic link reported by lstat.
std::optional<std::string> not_a_file(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return words::say("not_a_file", "это каталог, а не файл");
    if (S_ISFIFO(mode)) return words::say("not_a_file", "это канал, а не файл");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return words::say("not_a_file", "это устройство, а не файл");
    if (S_ISSOCK(mode)) return words::say("not_a_file", "это сокет, а не файл");
    return words::say("not_a_file", "это не обычный файл");
}
