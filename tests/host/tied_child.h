// Programs an end-to-end test starts (the host, an X server) that cannot outlive the test: if
// the test process dies (an assertion in a library that exits, a crash), the kernel kills them
// too, so that none is left holding the test runner's output open.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vxhost {

struct ChildStreams {
    std::string out = "/dev/null";  // standard output goes to this file
    std::string errors;             // standard error to this file; empty: the test's own
    int keep = -1;                  // a descriptor the child keeps open, or -1
};

// Starts `argv` (found on PATH) with `environment`; the child's pid, or 0 when it cannot start.
pid_t SpawnTiedChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                     const ChildStreams& streams);

}  // namespace vxhost
