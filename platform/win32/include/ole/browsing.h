// The system declares this in ocidl.h and olectl.h.
#pragma once

#include "win32/system_headers.h"
