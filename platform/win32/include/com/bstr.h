// com/bstr.h in the Windows build: the system's declarations (wtypes.h (OLECHAR, BSTR) and oleauto.h (Sys*)).
#pragma once

#include "win32/system_headers.h"
#include "portable/com/ole_string.h"
