// The system declares this in windef.h, basetsd.h and winnt.h.
#pragma once

#include "win32/system_headers.h"
