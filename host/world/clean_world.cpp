#include "world/clean_world.h"

#include <system_error>

#include "gdi/dc.h"
#include "system/clock.h"
#include "system/paths.h"
#include "system/registry.h"
#include "system/version.h"
#include "world/host_error.h"

namespace vxhost {
namespace {

// A whole second far from 0, so that the control's elapsed-time arithmetic never meets the epoch.
constexpr std::int64_t kStartSeconds = 1000000000;

}  // namespace

CleanWorld::CleanWorld() : temp_("vxhost") {
    const std::filesystem::path windows = temp_.path() / "windows";
    std::error_code ec;
    std::filesystem::create_directories(windows, ec);
    if (ec) throw HostError("cannot make the Windows directory: " + ec.message());
    vx::SetWindowsDirectory(windows);
    vx::SetRegistryFile(temp_.path() / "registry.ini");
    vx::SetClockDriven(kStartSeconds);
    vx::SetSystemMajorVersion(4);
    vx::SetScreenSize(1024, 768);
}

CleanWorld::~CleanWorld() {
    vx::SetClockReal();
    vx::SetSystemMajorVersion(4);
    vx::SetRegistryFile({});
    vx::SetWindowsDirectory({});
}

}  // namespace vxhost
