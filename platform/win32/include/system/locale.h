// system/locale.h in the Windows build: the system's declarations (winnls.h).
#pragma once

#include "win32/system_headers.h"
