// system/registry.h in the Windows build: the system's declarations (winreg.h).
#pragma once

#include "win32/system_headers.h"
#include "portable/system/unique_hkey.h"
