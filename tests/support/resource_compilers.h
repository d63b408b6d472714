// The two compilers of resource scripts that tests compare: vxrc, which the build runs, and
// windres from mingw-w64, which builds the Windows module. Tests that need windres skip with
// kWindresMissing when it is not installed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx::testing {

inline constexpr const char* kWindresMissing =
    "windres is not installed (x86_64-w64-mingw32-windres, Debian package binutils-mingw-w64-x86-64, "
    "with gcc-mingw-w64-x86-64 as its preprocessor): the comparison with windres is skipped";

struct CommandRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The first windres of mingw-w64 on the PATH, or an empty name.
inline std::string FindWindres() {
    for (const char* name : {"x86_64-w64-mingw32-windres", "i686-w64-mingw32-windres"}) {
        if (RunCommand(std::string("command -v ") + name).exitCode == 0) return name;
    }
    return {};
}

inline std::string IncludeOptions(const std::vector<std::filesystem::path>& includeDirs) {
    std::string options;
    for (const auto& dir : includeDirs) options += " -I " + Quoted(dir);
    return options;
}

inline CommandRun RunVxrc(const std::filesystem::path& script, const std::filesystem::path& output,
                          const std::vector<std::filesystem::path>& includeDirs = {}) {
    return RunCommand(std::string(VX_BIN_DIR) + "/vxrc " + Quoted(script) + " -o " + Quoted(output) +
                      IncludeOptions(includeDirs));
}

inline CommandRun RunWindres(const std::string& windres, const std::filesystem::path& script,
                             const std::filesystem::path& output,
                             const std::vector<std::filesystem::path>& includeDirs = {}) {
    return RunCommand(windres + " -O res" + IncludeOptions(includeDirs) + " " + Quoted(script) + " " +
                      Quoted(output));
}

}  // namespace vx::testing
