// Ours alone: the system has nothing of it.
#pragma once

#include "win32/system_headers.h"
