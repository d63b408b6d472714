// The system declares this in wtypes.h (OLECHAR, BSTR) and oleauto.h (Sys*).
#pragma once

#include "win32/system_headers.h"
