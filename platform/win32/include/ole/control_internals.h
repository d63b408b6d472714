// ole/control_internals.h in the Windows build: ours alone, the system has nothing of it.
#pragma once

#include "portable/ole/control_internals.h"
