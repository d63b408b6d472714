// The site's trace of the calls a control makes into its container (portable).
#pragma once

#include "portable/ole/site_trace.h"
