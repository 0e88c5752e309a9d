// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/file_reader.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>

#include <cerrno>

#include "ui/files/file_errors.h"
#include "ui/files/interrupted.h"
#include "ui/files/not_a_file.h"

namespace {

std::string read_cause(int error_number) {
    return ui::file_error_cause(error_number, ui::FileAction::read_file);
}

std::optional<std::string> read_all(FileSystemCalls& calls, int fd, std::size_t max_bytes,
                                    std::string& bytes) {
    std::string read(max_bytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < read.size()) {
        const ssize_t got =
            retried([&] { return calls.read(fd, read.data() + filled, read.size() - filled); });
        if (got < 0) return read_cause(errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    read.resize(filled);
    bytes = std::move(read);
    return std::nullopt;
}

// What the open file turns out to be, and its bytes if it is a file.
std::optional<std::string> read_open(FileSystemCalls& calls, int fd, std::size_t max_bytes,
                                     std::string& bytes) {
    struct stat info {};
    if (retried([&] { return calls.fstat(fd, &info); }) != 0) return read_cause(errno);
    if (auto refused = not_a_file(info.st_mode)) return refused;
    return read_all(calls, fd, max_bytes, bytes);
}

}  // namespace

std::optional<std::string> read_file_start(const std::string& path, std::size_t max_bytes, std::string& bytes,
                                           FileSystemCalls& calls) {
    // Links are followed first; what is then opened is looked at before anything waits on it.
    char real[PATH_MAX];
    if (!retried([&] { return calls.realpath(path.c_str(), real); })) return read_cause(errno);
    struct stat info {};
    if (retried([&] { return calls.stat(real, &info); }) != 0) return read_cause(errno);
    if (auto refused = not_a_file(info.st_mode)) return refused;
    // Should the name be given to a pipe in between, opening does not wait for a writer.
    const int fd = retried(
        [&] { return calls.open(real, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0); });
    if (fd < 0) return read_cause(errno);
    auto problem = read_open(calls, fd, max_bytes, bytes);
    calls.close(fd);
    return problem;
}
