#include "world/temp_folder.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <string>
#include <system_error>

#include "world/host_error.h"

namespace vxhost {

TempFolder::TempFolder(std::string_view prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw HostError("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vxhost
