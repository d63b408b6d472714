// The system declares this in olectl.h.
#pragma once

#include "win32/system_headers.h"
