// ole/dispids.h in the Windows build: the system's declarations (olectl.h).
#pragma once

#include "win32/system_headers.h"
