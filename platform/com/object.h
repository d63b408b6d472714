// ComObject: the reference count, QueryInterface and lifetime of a COM object (portable).
#pragma once

#include "portable/com/object.h"
