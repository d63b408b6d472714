// ole/browsing.h in the Windows build: the system's declarations (ocidl.h and olectl.h).
#pragma once

#include "win32/system_headers.h"
