// base/types.h in the Windows build: the system's declarations (windef.h, basetsd.h and winnt.h).
#pragma once

#include "win32/system_headers.h"
