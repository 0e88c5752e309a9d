// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/file_remover.h"

#include <sys/stat.h>

#include <cerrno>

#include "ui/files/file_errors.h"
#include "ui/files/interrupted.h"
#include "ui/files/not_a_file.h"

std::optional<std::string> remove_own_file(const std::string& path, FileSystemCalls& calls) {
    struct stat info {};
    // lstat looks at the link itself, so a link whose target is gone is still found and removed.
    if (retried([&] { return calls.lstat(path.c_str(), &info); }) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return ui::file_error_cause(errno, ui::FileAction::write_file);
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return not_a_file(info.st_mode);
    // ENOENT here means that the file vanished after the lstat, which leaves the wanted result;
    // errno counts only when unlink failed.
    if (retried([&] { return calls.unlink(path.c_str()); }) == 0 || errno == ENOENT) return std::nullopt;
    return ui::file_error_cause(errno, ui::FileAction::write_file);
}
