// The control's inspection interface for test containers (portable).
#pragma once

#include "portable/ole/control_internals.h"
