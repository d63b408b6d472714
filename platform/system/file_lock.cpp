#include "system/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace vx {

FileLock::FileLock(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    // A lock file that is ours to read only still takes the lock.
    if (!fd) fd = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) return;
    int locked;
    do {
        locked = ::flock(fd.get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) fd_ = std::move(fd);
}

}  // namespace vx
