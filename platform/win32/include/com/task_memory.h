// The system declares this in combaseapi.h.
#pragma once

#include "win32/system_headers.h"
