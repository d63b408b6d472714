#include "session.h"

namespace vxhost {

Session::Session(const SessionOptions& options, std::ostream& out) : out_(out) {
    values_.folder = options.scriptFolder;
}

Session::~Session() = default;

std::filesystem::path Session::Resolve(const std::filesystem::path& path) const {
    return path.is_absolute() ? path : values_.folder / path;
}

}  // namespace vxhost
