// A fault in a resource script: where it is and what is wrong. The compiler stops at the first.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vx::rc {

struct SourcePosition {
    std::string file;
    int line = 0;
};

class CompileError : public std::runtime_error {
public:
    CompileError(SourcePosition at, const std::string& message) : std::runtime_error(message), at_(std::move(at)) {}
    const SourcePosition& At() const { return at_; }

private:
    SourcePosition at_;
};

}  // namespace vx::rc
