/*
 * Forks, ties the child to this process through a parent-death signal, redirects its output and
 * execs the program. Strings and pointer arrays are built before the fork, because allocating in
 * the child of a threaded process could deadlock. A failure after the fork shows up only as exit
 * status 127, since the caller already has the pid.
 */
#include "tied_child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace vxhost {
namespace {

// The pointers lead into the strings' own buffers, so the strings must stay alive and unchanged
// until exec; exec finds the end by the null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& each : strings) pointers.push_back(each.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, between fork and exec: only calls that are safe there.
void Redirect(const char* path, int fd) {
    const int opened = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The duplicate made by dup2 lacks close-on-exec and survives exec, while the opened
    // descriptor itself closes there.
    if (opened < 0 || dup2(opened, fd) < 0) _exit(127);
}

}  // namespace

pid_t SpawnTiedChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                     const ChildStreams& streams) {
    std::vector<std::string> args = argv, variables = environment;
    const std::vector<char*> argPointers = Pointers(args), variablePointers = Pointers(variables);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child < 0 ? 0 : child;
    // The signal covers only a death after prctl; a parent that died between fork and prctl shows
    // as a changed getppid.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    Redirect(streams.out.c_str(), 1);
    if (!streams.errors.empty()) Redirect(streams.errors.c_str(), 2);
    // Clears close-on-exec in the child alone; the parent's descriptor keeps its flag.
    if (streams.keep >= 0) fcntl(streams.keep, F_SETFD, 0);
    execvpe(argPointers[0], argPointers.data(), variablePointers.data());
    _exit(127);
}

}  // namespace vxhost
