// The system declares this in stdlib.h and time.h.
#pragma once

#include "win32/system_headers.h"
