// system/module.h in the Windows build: the system's declarations (libloaderapi.h and winbase.h).
#pragma once

#include "win32/system_headers.h"
#include "portable/system/module_address.h"
