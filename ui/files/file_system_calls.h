// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// The system calls that the game's file writer and reader make, each as the system has it (-1 or a null
// pointer, and errno, on failure). A test puts its own in their place to watch their order or to make one
// of them fail.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual ssize_t read(int fd, void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags);
    virtual int rename(const char* from, const char* to);
    // A rename that fails with EEXIST when `to` is there (EINVAL where the file system cannot tell).
    virtual int rename_noreplace(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int stat(const char* path, struct stat* info);
    virtual int lstat(const char* path, struct stat* info);
    virtual int fstat(int fd, struct stat* info);
    virtual int access(const char* path, int mode);
    // `resolved` holds PATH_MAX bytes.
    virtual char* realpath(const char* path, char* resolved);
};

// The calls in use: the system's own, unless a test has put others in their place.
FileSystemCalls& system_calls();

// Renames `from` to `to` only while nothing is at `to` (EEXIST otherwise), or, on a file system that
// cannot tell, as a plain rename.
int rename_without_replacing(FileSystemCalls& calls, const char* from, const char* to);

// Puts other calls in the place of the system's for as long as it lives.
class SystemCallsReplaced {
  public:
    explicit SystemCallsReplaced(FileSystemCalls& calls);
    ~SystemCallsReplaced();
    SystemCallsReplaced(const SystemCallsReplaced&) = delete;
    SystemCallsReplaced& operator=(const SystemCallsReplaced&) = delete;

  private:
    FileSystemCalls* previous_;
};
