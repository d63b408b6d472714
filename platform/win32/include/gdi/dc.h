// The system declares this in wingdi.h.
#pragma once

#include "win32/system_headers.h"
