// The system declares this in wingdi.h and winuser.h.
#pragma once

#include "win32/system_headers.h"
