// com/task_memory.h in the Windows build: the system's declarations (combaseapi.h).
#pragma once

#include "win32/system_headers.h"
