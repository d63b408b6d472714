// The system declares this in oaidl.h and oleauto.h.
#pragma once

#include "win32/system_headers.h"
