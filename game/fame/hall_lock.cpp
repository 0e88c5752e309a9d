// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fame/hall_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

constexpr auto kLongestWait = std::chrono::seconds(3);
constexpr auto kStep = std::chrono::milliseconds(2);

// The lock file, opened without following a link and without waiting on a pipe; only a regular file is
// a lock.
int open_lock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// A player without a home folder has no hall to lock.
HallLock::HallLock(const std::string& hall_path)
    : fd_(hall_path.empty() ? -1 : open_lock(hall_path + ".lock")) {
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const bool held_elsewhere = error == EWOULDBLOCK;
        const bool waited_out = std::chrono::steady_clock::now() >= until;
        if ((!held_elsewhere && error != EINTR) || waited_out) {
            busy_ = held_elsewhere || waited_out;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(kStep);
    }
}

HallLock::~HallLock() {
    if (fd_ >= 0) ::close(fd_);
}
