// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/file_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include "ui/files/interrupted.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int FileSystemCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

ssize_t FileSystemCalls::read(int fd, void* data, size_t size) {
    return ::read(fd, data, size);
}

int FileSystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::close(int fd) {
    return ::close(fd);
}

int FileSystemCalls::linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) {
    return ::linkat(from_folder, from, to_folder, to, flags);
}

int FileSystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

// The kernel checks and renames in one step, so no file can slip in between. AT_FDCWD resolves
// relative names from the working folder, as a plain rename does.
int FileSystemCalls::rename_noreplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileSystemCalls::unlink(const char* path) {
    return ::unlink(path);
}

int FileSystemCalls::stat(const char* path, struct stat* info) {
    return ::stat(path, info);
}

int FileSystemCalls::lstat(const char* path, struct stat* info) {
    return ::lstat(path, info);
}

int FileSystemCalls::fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}

int FileSystemCalls::access(const char* path, int mode) {
    return ::access(path, mode);
}

char* FileSystemCalls::realpath(const char* path, char* resolved) {
    return ::realpath(path, resolved);
}

namespace {

// Returns the pointer itself by reference, so that a replacement can assign through it. Both
// statics are made on first use.
FileSystemCalls*& calls_in_use() {
    static FileSystemCalls system;
    static FileSystemCalls* in_use = &system;
    return in_use;
}

}  // namespace

FileSystemCalls& system_calls() {
    return *calls_in_use();
}

// EEXIST goes back to the caller untouched. After EINVAL or ENOSYS the plain rename runs, and that
// one does replace a file at the target.
int rename_without_replacing(FileSystemCalls& calls, const char* from, const char* to) {
    const int renamed = retried([&] { return calls.rename_noreplace(from, to); });
    if (renamed == 0 || (errno != EINVAL && errno != ENOSYS)) return renamed;
    return retried([&] { return calls.rename(from, to); });
}

// Only the address is kept, so the given object must outlive this one.
SystemCallsReplaced::SystemCallsReplaced(FileSystemCalls& calls) : previous_(calls_in_use()) {
    calls_in_use() = &calls;
}

// Replacements must end in the reverse order of their making: with A and then B in place, ending B
// brings back A, and ending A brings back the system's calls.
SystemCallsReplaced::~SystemCallsReplaced() {
    calls_in_use() = previous_;
}
