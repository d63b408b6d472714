// typelib/typeinfo.h in the Windows build: the system's declarations (oaidl.h and oleauto.h).
#pragma once

#include "win32/system_headers.h"
