// The system declares this in winreg.h.
#pragma once

#include "win32/system_headers.h"
