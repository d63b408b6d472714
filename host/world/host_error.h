// A failure of the host itself (not of the script or the control): reported on standard
// error, and the run ends with exit status 1.
#pragma once

#include <stdexcept>
#include <string>

namespace vxhost {

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace vxhost
