// The system declares this in winbase.h.
#pragma once

#include "win32/system_headers.h"
