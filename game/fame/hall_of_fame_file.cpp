// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fame/hall_of_fame_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/say.h"
#include "game/fame/hall_lock.h"
#include "game/fame/hall_of_fame_text.h"
#include "ui/files/file_reader.h"

namespace {

// Ten games of three difficulties fill a few kilobytes; far more is no hall of this game's.
constexpr std::size_t kLargestHall = 64 * 1024;
static_assert(kLongestHallText <= kLargestHall, "every hall the game writes must read again");

// Set-asides of one second are told apart by a number, and none replaces another.
constexpr int kSetAsidesASecond = 100;

bool renamed_without_replacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse to replace: the name is looked at first, and the lock keeps other
    // games from taking it in between.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0 || errno != ENOENT) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// The name the file went to, or nothing when it could not be moved.
std::optional<std::string> set_aside(const std::string& path, const std::string& stamp) {
    const std::string base = path + ".povrezhden-" + stamp;
    for (int n = 1; n <= kSetAsidesASecond; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (renamed_without_replacing(path, aside)) return aside;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

HallRead read_hall_file(const std::string& path, const std::string& stamp) {
    FileSystemCalls& calls = system_calls();
    struct stat info {};
    if (calls.stat(path.c_str(), &info) != 0 && errno == ENOENT) return {};
    std::string bytes;
    const auto failure = read_file_start(path, kLargestHall, bytes, calls);
    if (!failure && bytes.size() <= kLargestHall) {
        if (auto hall = read_hall_text(bytes)) return {std::move(*hall), {}, true};
    }
    const auto aside = set_aside(path, stamp);
    if (!aside) return {{}, {}, false};
    return {{}, *aside, true};
}

std::optional<WriteFailure> write_hall_file(const std::string& path, const HallOfFame& hall) {
    return write_file(path, hall_text(hall));
}

HallRead read_hall_file_locked(const std::string& path, const std::string& stamp) {
    const HallLock lock(path);
    return read_hall_file(path, stamp);
}

HallEntered enter_in_hall_file(const std::string& path, const std::string& stamp, FameEntry entry) {
    const HallLock lock(path);
    HallEntered entered;
    if (lock.busy()) {
        entered.write_failure = words::say("hall_of_fame_file", "зал славы занят другой игрой");
        return entered;
    }
    HallRead read = read_hall_file(path, stamp);
    entered.place = enter_game(read.hall, std::move(entry));
    entered.set_aside = read.set_aside;
    if (!entered.place) return entered;
    if (!read.writable) {
        entered.write_failure = words::say("hall_of_fame_file", "старый файл не удалось убрать");
    } else if (const auto failure = write_hall_file(path, read.hall)) {
        entered.write_failure = failure->cause;
    }
    return entered;
}
