// Which module a piece of code or data belongs to (a module finds its own handle this way).
#pragma once

#include "system/module.h"

namespace vx {

// The module containing `address` (code or data), or null.
HINSTANCE ModuleFromAddress(const void* address);

}  // namespace vx
