// com/classfactory.h in the Windows build: the system's declarations (unknwn.h).
#pragma once

#include "win32/system_headers.h"
