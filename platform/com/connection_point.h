// Connection points for objects that call back into sinks (portable).
#pragma once

#include "portable/com/connection_point.h"
