/*
 * Passes each call straight to the system function of the same name, leaving the result and errno
 * to the caller.
 */
#include "persist/file_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int FileSystemCalls::open(const char* path, int flags, mode_t mode) {
    // The leading `::` reaches the system's function; without it the method would call itself.
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileSystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::close(int fd) {
    return ::close(fd);
}

int FileSystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileSystemCalls::unlink(const char* path) {
    return ::unlink(path);
}

int FileSystemCalls::stat(const char* path, struct stat* info) {
    return ::stat(path, info);
}

int FileSystemCalls::access(const char* path, int mode) {
    return ::access(path, mode);
}

FileSystemCalls& system_calls() {
    // One object, made on first use and shared by the callers that name no other.
    static FileSystemCalls calls;
    return calls;
}
