// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ui/files/file_errors.h"
#include "ui/files/interrupted.h"
#include "ui/files/not_a_file.h"
#include "ui/files/temporary_files.h"

namespace {

WriteFailure failed(int error_number) {
    return {ui::file_error_cause(error_number, ui::FileAction::write_file), false};
}

WriteFailure unconfirmed(int error_number) {
    return {ui::file_error_cause(error_number, ui::FileAction::write_file), true};
}

std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What stands at the target: a file that the write may replace (its permission bits kept in `mode`), or
// something that refuses the write.
std::optional<WriteFailure> refuse_file(FileSystemCalls& calls, const std::string& target,
                                        const struct stat& info, mode_t& mode) {
    if (S_ISDIR(info.st_mode)) return failed(EISDIR);
    if (auto refused = not_a_file(info.st_mode)) return WriteFailure{*refused, false};
    // A file that the player has made read-only is not replaced behind the player's back, whoever plays.
    if ((info.st_mode & 0222) == 0) return failed(EACCES);
    if (retried([&] { return calls.access(target.c_str(), W_OK); }) != 0) return failed(errno);
    mode = info.st_mode & 07777;
    return std::nullopt;
}

// Where the new file goes and what it replaces there.
struct Target {
    std::string path;
    mode_t mode = 0666;
    // The place was reached through a link: its folder may be anybody's, and nothing is swept there.
    bool through_link = false;
    // Nothing was there: whatever turns up there before the rename is not replaced.
    bool empty = false;
};

// A name of the game's own: a link in its place is never followed to write. A link that ends at a regular
// file or at nothing is replaced by the new file; one that ends at anything else is refused, so that what
// the player put there is told rather than lost.
std::optional<WriteFailure> own_target(FileSystemCalls& calls, Target& target) {
    struct stat info {};
    if (retried([&] { return calls.lstat(target.path.c_str(), &info); }) != 0) {
        target.empty = errno == ENOENT;
        return target.empty ? std::nullopt : std::optional(failed(errno));
    }
    if (!S_ISLNK(info.st_mode)) return refuse_file(calls, target.path, info, target.mode);
    struct stat end {};
    if (retried([&] { return calls.stat(target.path.c_str(), &end); }) != 0 || S_ISREG(end.st_mode))
        return std::nullopt;
    if (S_ISDIR(end.st_mode)) return failed(EISDIR);
    return WriteFailure{*not_a_file(end.st_mode), false};
}

// A name the player chose: a saved link keeps pointing at its file, and the file it names is the one
// replaced.
std::optional<WriteFailure> chosen_target(FileSystemCalls& calls, Target& target) {
    struct stat info {};
    target.through_link =
        retried([&] { return calls.lstat(target.path.c_str(), &info); }) == 0 && S_ISLNK(info.st_mode);
    char real[PATH_MAX];
    if (retried([&] { return calls.realpath(target.path.c_str(), real); })) target.path = real;
    if (retried([&] { return calls.stat(target.path.c_str(), &info); }) != 0) {
        // A dangling link is replaced by the new file.
        target.empty = errno == ENOENT && !target.through_link;
        return errno == ENOENT ? std::nullopt : std::optional(failed(errno));
    }
    return refuse_file(calls, target.path, info, target.mode);
}

// The file being written: without a name while the file system allows that, so that a write cut short
// leaves nothing behind, or under a fresh temporary name.
struct Temporary {
    int fd = -1;
    std::string name;
};

std::optional<WriteFailure> open_named(FileSystemCalls& calls, const std::string& folder, mode_t mode,
                                       Temporary& file) {
    for (;;) {
        file.name = temporary_name(folder);
        file.fd = retried([&] {
            return calls.open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        });
        if (file.fd >= 0) return std::nullopt;
        if (errno != EEXIST) return failed(errno);
    }
}

// A file system that cannot make a file without a name says so with one of these.
bool nameless_unsupported(int error_number) {
    return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

// A nameless file is named through /proc, which a sandbox may lack.
bool nameless_files_can_be_named() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

std::optional<WriteFailure> open_temporary(FileSystemCalls& calls, const std::string& folder, mode_t mode,
                                           Temporary& file) {
    if (nameless_files_can_be_named()) {
        file.fd = retried([&] { return calls.open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
        if (file.fd >= 0) return std::nullopt;
        if (!nameless_unsupported(errno)) return failed(errno);
    }
    return open_named(calls, folder, mode, file);
}

bool write_all(FileSystemCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = retried([&] { return calls.write(fd, bytes.data(), bytes.size()); });
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A nameless file takes a fresh temporary name, which can never be an existing file's: a link cannot
// replace a name, the rename that follows does.
bool give_name(FileSystemCalls& calls, const std::string& folder, Temporary& file) {
    const std::string handle = "/proc/self/fd/" + std::to_string(file.fd);
    for (;;) {
        file.name = temporary_name(folder);
        if (retried([&] {
                return calls.linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, file.name.c_str(), AT_SYMLINK_FOLLOW);
            }) == 0)
            return true;
        if (errno != EEXIST) {
            file.name.clear();
            return false;
        }
    }
}

// On Linux a close that a signal interrupts has closed the file all the same; it is not made again.
bool closed(FileSystemCalls& calls, int fd) {
    return calls.close(fd) == 0 || errno == EINTR;
}

void remove_temporary(FileSystemCalls& calls, const Temporary& file) {
    if (!file.name.empty()) retried([&] { return calls.unlink(file.name.c_str()); });
}

// The data reach the disk under a name of their own; errno says why not.
bool fill(FileSystemCalls& calls, const std::string& folder, std::string_view bytes, Temporary& file) {
    if (!write_all(calls, file.fd, bytes) || retried([&] { return calls.fsync(file.fd); }) != 0) return false;
    return !file.name.empty() || give_name(calls, folder, file);
}

// The new file takes the target's name: over the regular file or the link that was there, or, where
// nothing was, only while nothing is.
int rename_over(FileSystemCalls& calls, const Temporary& file, const Target& target) {
    const char* from = file.name.c_str();
    const char* to = target.path.c_str();
    if (!target.empty) return retried([&] { return calls.rename(from, to); });
    return rename_without_replacing(calls, from, to);
}

std::optional<WriteFailure> fill_and_rename(FileSystemCalls& calls, const std::string& folder,
                                            const Target& target, std::string_view bytes, Temporary& file) {
    bool done = fill(calls, folder, bytes, file);
    int error = errno;
    if (!closed(calls, file.fd) && done) {
        done = false;
        error = errno;
    }
    if (done && rename_over(calls, file, target) != 0) {
        done = false;
        error = errno;
    }
    if (done) return std::nullopt;
    remove_temporary(calls, file);
    return failed(error);
}

// The rename is on the disk only once its folder is: a power loss after this could still lose the new
// file, which is in place by now. A file system that cannot sync a folder says so with EINVAL, and a
// folder that cannot be opened for reading cannot be synced at all; neither is a failure.
std::optional<WriteFailure> sync_folder(FileSystemCalls& calls, const std::string& folder) {
    const int fd = retried([&] { return calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (fd < 0) return errno == EACCES ? std::nullopt : std::optional(unconfirmed(errno));
    const int synced = retried([&] { return calls.fsync(fd); });
    const int error = errno;
    calls.close(fd);
    if (synced == 0 || error == EINVAL) return std::nullopt;
    return unconfirmed(error);
}

}  // namespace

std::optional<WriteFailure> write_file(const std::string& path, std::string_view bytes, NamedBy named_by,
                                       FileSystemCalls& calls) {
    // No name is no place, not the working folder.
    if (path.empty()) return failed(ENOENT);
    Target target{path};
    if (auto refused = named_by == NamedBy::game ? own_target(calls, target) : chosen_target(calls, target))
        return refused;
    const std::string folder = folder_of(target.path);
    if (!target.through_link) remove_stale_temporaries(folder, calls);
    Temporary file;
    if (auto refused = open_temporary(calls, folder, target.mode, file)) return refused;
    if (auto failure = fill_and_rename(calls, folder, target, bytes, file)) return failure;
    return sync_folder(calls, folder);
}
