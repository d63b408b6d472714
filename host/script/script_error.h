// A script line that cannot be read or run as written: the runner reports `line N: reason`.
#pragma once

#include <stdexcept>
#include <string>

namespace vxhost {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace vxhost
