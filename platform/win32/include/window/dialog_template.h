// window/dialog_template.h in the Windows build: the system's declarations (winuser.h).
#pragma once

#include "win32/system_headers.h"
