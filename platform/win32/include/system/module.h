// The system declares this in libloaderapi.h and winbase.h.
#pragma once

#include "win32/system_headers.h"
