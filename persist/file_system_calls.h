#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// The system calls that a save makes, each as the system has it (-1 and errno on failure). A test puts
// its own in their place to watch their order or to make one of them fail.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int stat(const char* path, struct stat* info);
    virtual int access(const char* path, int mode);
};

// The calls as the system makes them.
FileSystemCalls& system_calls();
