// com/guid.h in the Windows build: the system's declarations (guiddef.h).
#pragma once

#include "win32/system_headers.h"
#include "portable/com/guid_text.h"
#include "portable/com/interface_id.h"
