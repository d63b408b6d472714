// ole/classinfo.h in the Windows build: the system's declarations (ocidl.h).
#pragma once

#include "win32/system_headers.h"
