// gdi/draw.h in the Windows build: the system's declarations (wingdi.h and winuser.h).
#pragma once

#include "win32/system_headers.h"
