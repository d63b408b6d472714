// ole/persist.h in the Windows build: the system's declarations (objidl.h, ocidl.h and oaidl.h).
#pragma once

#include "win32/system_headers.h"
