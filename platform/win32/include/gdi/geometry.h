// gdi/geometry.h in the Windows build: ours alone, the system has nothing of it.
#pragma once

#include "portable/gdi/geometry.h"
