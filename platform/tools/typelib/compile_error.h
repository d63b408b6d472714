// The first fault found in a source file, with the position where it was found.
#pragma once

#include <stdexcept>
#include <string>

namespace vx::tlbc {

struct SourcePosition {
    int line = 1;
    int column = 1;
};

class CompileError : public std::runtime_error {
public:
    CompileError(SourcePosition at, const std::string& message) : std::runtime_error(message), at_(at) {}
    SourcePosition At() const { return at_; }

private:
    SourcePosition at_;
};

}  // namespace vx::tlbc
