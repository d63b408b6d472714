// system/version.h in the Windows build: the system's declarations (winbase.h).
#pragma once

#include "win32/system_headers.h"
