#include "persist/save_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "ui/file_errors.h"

namespace {

std::string write_cause(int error_number) {
    return ui::file_error_cause(error_number, ui::FileAction::write_file);
}

std::string read_cause(int error_number) {
    return ui::file_error_cause(error_number, ui::FileAction::read_file);
}

std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A short name, so that only the target's own name can ever be too long.
std::string temporary_beside(const std::string& folder, int attempt) {
    return (folder == "/" ? "" : folder) + "/.deltsar-" + std::to_string(getpid()) + "-" +
           std::to_string(attempt) + ".tmp";
}

// A saved link keeps pointing at its file: the file it names is the one replaced.
std::string replaced_file(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

bool write_all(FileSystemCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// What stands at the target now: nothing, a file that the save may replace (its permission bits kept in
// `mode`), or something that refuses the save.
std::optional<std::string> refuse_target(FileSystemCalls& calls, const std::string& target, mode_t& mode) {
    struct stat info {};
    if (calls.stat(target.c_str(), &info) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional(write_cause(errno));
    }
    if (S_ISDIR(info.st_mode)) return write_cause(EISDIR);
    // A file that the player has made read-only is not replaced behind the player's back.
    if (calls.access(target.c_str(), W_OK) != 0) return write_cause(errno);
    mode = info.st_mode & 07777;
    return std::nullopt;
}

// The rename is on the disk only once its folder is: a power loss after this keeps the new file. A file
// system that cannot sync a folder says so with EINVAL, and a folder that cannot be opened for reading
// cannot be synced at all; neither is a failed save.
std::optional<std::string> sync_folder(FileSystemCalls& calls, const std::string& folder) {
    const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return errno == EACCES ? std::nullopt : std::optional(write_cause(errno));
    const int synced = calls.fsync(fd);
    const int sync_error = errno;
    calls.close(fd);
    if (synced != 0 && sync_error != EINVAL) return write_cause(sync_error);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes,
                                            FileSystemCalls& calls) {
    const std::string target = replaced_file(path);
    mode_t mode = 0666;
    if (auto refused = refuse_target(calls, target, mode)) return refused;
    const std::string folder = folder_of(target);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporary_beside(folder, attempt);
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return write_cause(errno);
    }
    if (fd < 0) return write_cause(EEXIST);
    // The data reaches the disk before the new file takes the old one's name.
    const bool written = write_all(calls, fd, bytes) && calls.fsync(fd) == 0;
    const int write_error = errno;
    const bool closed = calls.close(fd) == 0;
    if (!written || !closed || calls.rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = !written ? write_error : errno;
        calls.unlink(temporary.c_str());
        return write_cause(error);
    }
    return sync_folder(calls, folder);
}

namespace {

std::optional<std::string> not_a_file(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "это каталог, а не файл";
    if (S_ISFIFO(mode)) return "это канал, а не файл";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "это устройство, а не файл";
    if (S_ISSOCK(mode)) return "это сокет, а не файл";
    return "это не обычный файл";
}

std::optional<std::string> read_all(int fd, std::size_t max_bytes, std::string& bytes) {
    std::string read(max_bytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < read.size()) {
        const ssize_t got = ::read(fd, read.data() + filled, read.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return "файл не удаётся прочитать";
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    read.resize(filled);
    bytes = std::move(read);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_file_start(const std::string& path, std::size_t max_bytes,
                                           std::string& bytes) {
    // Links are followed first; what is then opened is looked at before anything waits on it.
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return read_cause(error.value());
    struct stat info {};
    if (::stat(real.c_str(), &info) != 0) return read_cause(errno);
    if (auto refused = not_a_file(info.st_mode)) return refused;
    // Should the name be given to a pipe in between, opening does not wait for a writer.
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM ? read_cause(errno) : "файл не удаётся открыть";
    std::optional<std::string> problem;
    if (::fstat(fd, &info) != 0) {
        problem = "файл не удаётся прочитать";
    } else if (auto refused = not_a_file(info.st_mode)) {
        problem = refused;
    } else {
        problem = read_all(fd, max_bytes, bytes);
    }
    ::close(fd);
    return problem;
}
