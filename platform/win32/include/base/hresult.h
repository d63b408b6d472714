// base/hresult.h in the Windows build: the system's declarations (winerror.h; the CTL_E_ codes in olectl.h).
#pragma once

#include "win32/system_headers.h"
