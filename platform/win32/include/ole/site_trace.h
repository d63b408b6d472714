// ole/site_trace.h in the Windows build: ours alone, the system has nothing of it.
#pragma once

#include "portable/ole/site_trace.h"
