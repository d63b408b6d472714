/*
 * Starts the program as a child whose standard streams are files in a temporary folder, waits for
 * it to end, then gathers its exit status and the text of both output files. With files instead of
 * pipes, the child cannot block on a full pipe while the parent sits in the wait. The input must
 * be on disk before the start, and the outputs are read after the wait.
 */
#include "host_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "world/temp_folder.h"

extern char** environ;

namespace vxhost {
namespace {

// A file that cannot be opened reads as empty text, so a run that never started yields empty
// output rather than an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string FakeModulePath() { return (std::filesystem::path(VX_BIN_DIR) / "FakeCtl.OCX").string(); }

HostRun RunHost(const std::vector<std::string>& args, const std::string& input, std::optional<rlim_t> fileSizeLimit) {
    const TempFolder folder("vxhost-test");
    const std::filesystem::path in = folder.path() / "in", out = folder.path() / "out", err = folder.path() / "err";
    // The temporary stream closes at the end of this statement, which flushes the input before the
    // child opens it.
    std::ofstream(in, std::ios::binary) << input;

    const std::string program = (std::filesystem::path(VX_BIN_DIR) / "vxhost").string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    HostRun run;
    // The child takes the limit it starts with; this process has it only while it starts the child.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    if (fileSizeLimit) {
        rlimit limited = saved;
        // The soft limit alone is lowered; with the hard limit untouched, the saved value can be
        // put back without privilege.
        limited.rlim_cur = *fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    if (fileSizeLimit) setrlimit(RLIMIT_FSIZE, &saved);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code, so it gets 128 plus the signal number, as in
        // a shell: signal 9 gives 137. If the start failed, status stays -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadAll(out);
    run.errors = ReadAll(err);
    return run;
}

}  // namespace vxhost
