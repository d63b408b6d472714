// The system version the platform reports: Windows NT 4.0 unless a host or script says
// otherwise (`platform osversion N`).
#pragma once

#include "base/types.h"

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
using LPOSVERSIONINFOA = OSVERSIONINFOA*;
static_assert(sizeof(OSVERSIONINFOA) == 148);

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// Fills the structure; FALSE unless dwOSVersionInfoSize is 148.
BOOL GetVersionExA(LPOSVERSIONINFOA info);

namespace vx {

// The major version reported from now on (minor version 0).
void SetSystemMajorVersion(DWORD major);

}  // namespace vx
