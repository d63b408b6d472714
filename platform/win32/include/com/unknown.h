// com/unknown.h in the Windows build: the system's declarations (unknwn.h).
#pragma once

#include "win32/system_headers.h"
#include "portable/com/com_ptr.h"
