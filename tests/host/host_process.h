// Runs the vxhost program built beside the tests and collects what it prints.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace vxhost {

struct HostRun {
    int status = -1;
    std::string out;
    std::string errors;
};

// The fake control module built for the host's tests, registered under the control's ProgID.
std::string FakeModulePath();

// `input` is given on standard input. With a `fileSizeLimit`, vxhost is killed (SIGXFSZ, status
// 128 + 25) when it writes past that many bytes of any file, as a host killed in the middle of
// a write would be.
HostRun RunHost(const std::vector<std::string>& args, const std::string& input = "",
                std::optional<rlim_t> fileSizeLimit = std::nullopt);

}  // namespace vxhost
