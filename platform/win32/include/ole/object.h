// ole/object.h in the Windows build: the system's declarations (oleidl.h).
#pragma once

#include "win32/system_headers.h"
