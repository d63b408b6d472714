/*
 * Answers GetVersionExA from a single stored major version, which SetSystemMajorVersion replaces
 * for later calls.
 */
#include "system/version.h"

#include <cstring>

namespace vx {
namespace {

DWORD& ReportedMajorVersion() {
    static DWORD major = 4;
    return major;
}

}  // namespace

void SetSystemMajorVersion(DWORD major) { ReportedMajorVersion() = major; }

}  // namespace vx

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
    // The caller must set the size field beforehand; on a mismatch nothing is written.
    if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return FALSE;
    const DWORD major = vx::ReportedMajorVersion();
    info->dwMajorVersion = major;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = major == 4 ? 1381 : 0;  // NT 4.0's build
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return TRUE;
}
