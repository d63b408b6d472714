// The system declares this in winnls.h.
#pragma once

#include "win32/system_headers.h"
