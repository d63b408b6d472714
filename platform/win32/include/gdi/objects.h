// gdi/objects.h in the Windows build: the system's declarations (wingdi.h).
#pragma once

#include "win32/system_headers.h"
