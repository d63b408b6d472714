// Files for the system tests: the shared temporary folder, a limit that makes writes fail as
// a full disk would, things that stand at a path and cannot be read, and other processes.
#pragma once

#include "support/temp_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

namespace vx::testing {

// Makes every write past `bytes` fail (EFBIG) for the object's life.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

// Runs `body` in `count` child processes at once (each given its number) and gives their exit
// codes (-1 for one that did not exit): the children start together, and one whose
// expectations failed exits with 1 (its failures are printed where it ran).
inline std::vector<int> InChildProcesses(int count, const std::function<void(int)>& body) {
    int start[2];
    if (::pipe(start) != 0) return std::vector<int>(static_cast<std::size_t>(count), -1);
    std::cout.flush();
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            char go;
            while (::read(start[0], &go, 1) > 0) {}  // the end of the pipe is the start signal
            // The test's results so far came with the fork; only the child's own count here.
            const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
            const int before = result->total_part_count();
            body(i);
            std::cout.flush();
            std::fflush(nullptr);
            ::_exit(result->total_part_count() > before ? 1 : 0);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    std::vector<int> codes;
    for (const pid_t pid : children) {
        int status = 0;
        const bool exited = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
        codes.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

// Runs `body` as a user whom a file's mode keeps out: here when the test does not run as root,
// else in a child process that has become the user nobody. False (nothing run) when root
// cannot become nobody.
inline bool AsUnprivilegedUser(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return true;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return false;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    constexpr int kCannotSwitch = 77;
    const std::vector<int> codes = InChildProcesses(1, [&](int) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(kCannotSwitch);
        body();
    });
    if (codes[0] == kCannotSwitch) return false;
    EXPECT_EQ(codes[0], 0) << "the check as nobody failed";
    return true;
}

// Ways something stands at a path that nobody can read, root included.
enum class UnreadableKind { directory, linkLoop };
inline void MakeUnreadable(const std::filesystem::path& path, UnreadableKind kind) {
    std::filesystem::create_directories(path.parent_path());
    if (kind == UnreadableKind::directory) std::filesystem::create_directory(path);
    else std::filesystem::create_symlink(path.filename(), path);  // a link to itself
}

}  // namespace vx::testing
