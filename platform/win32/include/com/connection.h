// The system declares this in ocidl.h.
#pragma once

#include "win32/system_headers.h"
