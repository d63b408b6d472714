// system/resources.h in the Windows build: the system's declarations (winbase.h and winuser.h).
#pragma once

#include "win32/system_headers.h"
