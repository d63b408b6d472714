// The system declares this in objidl.h, ocidl.h and oaidl.h.
#pragma once

#include "win32/system_headers.h"
