// An exclusive advisory lock (flock) on a lock file, held for the object's life. Processes that
// each take it around a read-modify-write of a shared file take turns, so none writes the whole
// file back from a state that another has changed in the meantime.
#pragma once

#include <filesystem>

#include "system/file_descriptor.h"

namespace vx {

class FileLock {
public:
    // Waits for the lock on `path`, which is made when missing; not held (see held) when the
    // file can be neither opened nor made.
    explicit FileLock(const std::filesystem::path& path);

    bool held() const { return static_cast<bool>(fd_); }

private:
    FileDescriptor fd_;
};

}  // namespace vx
