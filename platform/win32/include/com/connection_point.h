// com/connection_point.h in the Windows build: ours alone, the system has nothing of it.
#pragma once

#include "portable/com/connection_point.h"
