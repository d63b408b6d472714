/*
 * Reads whole files with a distinction between absent and unreadable, and replaces whole files by
 * way of a temporary one. WriteFileAtomically writes, flushes and closes the temporary file,
 * renames it over the target and then flushes the folder. FileDescriptor and TemporaryFile clean
 * up on the early returns, so a failed step leaves no open descriptor and has the temporary file
 * unlinked.
 */
#include "system/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "system/file_descriptor.h"

namespace vx {
namespace {

// Removes the temporary file unless the rename has consumed it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    const std::string& path() const { return path_; }
    void Release() { path_.clear(); }

private:
    std::string path_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than it was given, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Atomic, so threads of one process get different numbers; the process id in the file name
// separates processes.
unsigned NextTemporarySerial() {
    static std::atomic<unsigned> serial{0};
    return serial++;
}

// Flushing the folder makes the rename itself durable. The result is ignored because the target
// has already been replaced by then.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

FileRead ReadExistingFile(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return errno == ENOENT || errno == ENOTDIR ? FileRead::missing : FileRead::unreadable;
    struct stat info {};
    // Checked on the open descriptor, not the path, so the file tested is the one that is read.
    // This also turns away the pipes and devices that O_NONBLOCK let open.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return FileRead::unreadable;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A failed read must not leave the first part of the file looking like its contents.
            bytes.clear();
            return FileRead::unreadable;
        }
        if (n == 0) return FileRead::read;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::string bytes;
    if (ReadExistingFile(path, bytes) != FileRead::read) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    const std::filesystem::path folder = path.parent_path();
    // Created with the usual 0666-less-umask permissions (mkstemp would make it private).
    std::string temporary_path;
    int raw_fd = -1;
    // O_EXCL refuses a name that already exists, such as one left behind by an earlier process
    // with the same id. Each retry takes a new serial; an error other than EEXIST would not go
    // away, so it ends the attempt at once.
    for (int attempt = 0; raw_fd < 0 && attempt < 100; ++attempt) {
        temporary_path = (folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                                    std::to_string(NextTemporarySerial())))
                             .string();
        raw_fd = ::open(temporary_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw_fd < 0 && errno != EEXIST) return false;
    }
    FileDescriptor fd(raw_fd);
    if (fd.get() < 0) return false;
    // Made only after the open succeeded, so its destructor cannot delete a file that this call
    // did not create.
    TemporaryFile temporary(temporary_path);

    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.Close()) return false;
    if (::rename(temporary.path().c_str(), path.c_str()) != 0) return false;
    temporary.Release();
    SyncFolder(folder);
    return true;
}

}  // namespace vx
