#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace engine {

/// The calls through which saves are written and files set aside. A test puts others in their
/// place to answer as odd file systems do: a write of nothing, a failing sync, a rename that
/// can't refuse to replace, a look-up that fails.
struct SystemCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to,
                     unsigned int flags);
    int (*lstat)(const char* path, struct stat* status);
};

/// The calls in use; the system's own unless a test changed them.
SystemCalls& systemCalls();

} // namespace engine
