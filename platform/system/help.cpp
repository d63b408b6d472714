/*
 * Records help requests, reports them to an observer and hands the file to an external viewer
 * process if one is set. WinHelpA drives it all: it first collects viewers that have ended, then
 * records, notifies and finally starts the viewer. The requests, the observer and the list of
 * running viewers live in one HelpState without a lock.
 */
#include "system/help.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "system/paths.h"

extern char** environ;

namespace vx {
namespace {

struct HelpState {
    std::vector<HelpRequest> requests;
    std::function<void(const HelpRequest&)> observer;
    std::filesystem::path viewer;
    std::vector<pid_t> viewers;  // started and not yet reaped

    static HelpState& Instance() {
        static HelpState state;
        return state;
    }
};

// A path given to SetHelpViewer wins over the environment, which is read anew for each request.
std::filesystem::path ConfiguredViewer() {
    const auto& state = HelpState::Instance();
    if (!state.viewer.empty()) return state.viewer;
    if (const char* viewer = std::getenv("VX_HELP_VIEWER"); viewer && *viewer) return viewer;
    return {};
}

// Viewers run on their own; collecting the ones that ended keeps them from lingering as zombies.
void ReapFinishedViewers() {
    std::erase_if(HelpState::Instance().viewers, [](pid_t pid) {
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the viewer still runs. Its pid (ended and now
        // collected) or -1 (nothing to wait for) drops the entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool StartViewer(const std::filesystem::path& viewer, const std::string& file) {
    // posix_spawnp takes non-const argument strings, hence the local copies. A program name
    // without a slash is searched for in PATH.
    std::string program = viewer.string();
    std::string argument = NativePath(file).string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    HelpState::Instance().viewers.push_back(pid);
    return true;
}

}  // namespace

void SetHelpObserver(std::function<void(const HelpRequest&)> observer) {
    HelpState::Instance().observer = std::move(observer);
}

const std::vector<HelpRequest>& RecordedHelpRequests() { return HelpState::Instance().requests; }

void ClearHelpRequests() { HelpState::Instance().requests.clear(); }

void SetHelpViewer(const std::filesystem::path& viewer) { HelpState::Instance().viewer = viewer; }

}  // namespace vx

BOOL WinHelpA(HWND, LPCSTR file, UINT command, ULONG_PTR data) {
    if (!file && command != HELP_QUIT) return FALSE;
    auto& state = vx::HelpState::Instance();
    vx::ReapFinishedViewers();
    // Kept as a local besides the recorded copy, because the observer may clear or extend the
    // recorded list while it holds this reference.
    const vx::HelpRequest request{file ? file : "", command, data};
    state.requests.push_back(request);
    if (const auto observer = state.observer) observer(request);  // a copy: it may replace itself
    if (command == HELP_QUIT) return TRUE;
    const std::filesystem::path viewer = vx::ConfiguredViewer();
    // Having no viewer configured counts as success, since the request has been recorded.
    return viewer.empty() || vx::StartViewer(viewer, request.file) ? TRUE : FALSE;
}
