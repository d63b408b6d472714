// The system declares this in guiddef.h.
#pragma once

#include "win32/system_headers.h"
