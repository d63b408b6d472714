// The system declares this in winuser.h.
#pragma once

#include "win32/system_headers.h"
