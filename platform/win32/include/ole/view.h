// The system declares this in oleidl.h.
#pragma once

#include "win32/system_headers.h"
