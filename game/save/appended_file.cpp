// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/save/appended_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/say.h"
#include "ui/files/file_errors.h"
#include "ui/files/not_a_file.h"

namespace {

std::string cause(int error_number) {
    return ui::file_error_cause(error_number, ui::FileAction::write_file);
}

// Works on a descriptor the caller owns and closes, whatever is returned here.
std::optional<std::string> append_to(int fd, std::uint64_t offset, std::string_view bytes) {
    struct stat info {};
    // The type is checked again on the open descriptor, since the path may have come to name
    // something else after lstat.
    if (::fstat(fd, &info) != 0) return cause(errno);
    if (auto refused = not_a_file(info.st_mode)) return refused;
    // Without this, ftruncate would lengthen the short file with zero bytes up to offset.
    if (static_cast<std::uint64_t>(info.st_size) < offset)
        return words::say("appended_file", "файл короче, чем был записан").str();
    // With offset 100 and a file of 130 bytes, the last 30 go before anything is written.
    if (::ftruncate(fd, static_cast<off_t>(offset)) != 0) return cause(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        // An interrupted call wrote nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so EIO is reported for it; going on would loop for
        // ever.
        if (written <= 0) return cause(written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
    if (::fdatasync(fd) != 0) return cause(errno);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> append_at(const std::string& path, std::uint64_t offset, std::string_view bytes) {
    // Looked at before it is opened, so that no device is ever opened for writing; not blocking, so that a
    // pipe put there in between is refused instead of waited on.
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) return cause(errno);
    if (auto refused = not_a_file(seen.st_mode)) return refused;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return cause(errno);
    auto problem = append_to(fd, offset, bytes);
    // Closed on success and failure alike, but an earlier problem is the one reported, as it came
    // first.
    if (::close(fd) != 0 && !problem) problem = cause(errno);
    return problem;
}
