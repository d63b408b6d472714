// The system declares this in unknwn.h.
#pragma once

#include "win32/system_headers.h"
