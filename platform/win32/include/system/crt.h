// system/crt.h in the Windows build: the system's declarations (stdlib.h and time.h).
#pragma once

#include "win32/system_headers.h"
#include <ctime>

// The conversions and time routines are the C run-time's own (msvcrt).
namespace crt {
using ::_gcvt;
using ::_itoa;
using ::_ltoa;
using ::difftime;
using ::time;
}  // namespace crt
