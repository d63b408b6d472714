// Runs the vxhost program built beside the tests and collects what it prints.
#pragma once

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

// `input` is given on standard input.
HostRun RunHost(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace vxhost
