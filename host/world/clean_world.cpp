#include "world/clean_world.h"

#include <system_error>

#include "system/paths.h"
#include "system/registry.h"
#include "world/host_error.h"

namespace vxhost {

CleanWorld::CleanWorld() : temp_("vxhost") {
    const std::filesystem::path windows = temp_.path() / "windows";
    std::error_code ec;
    std::filesystem::create_directories(windows, ec);
    if (ec) throw HostError("cannot make the Windows directory: " + ec.message());
    vx::SetWindowsDirectory(windows);
    vx::SetRegistryFile(temp_.path() / "registry.ini");
}

CleanWorld::~CleanWorld() {
    vx::SetRegistryFile({});
    vx::SetWindowsDirectory({});
}

}  // namespace vxhost
