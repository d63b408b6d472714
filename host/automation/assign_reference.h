// Writes a value through a by-reference VARIANT argument, converted to the type it points at,
// as an event handler's assignment to its parameter does.
#pragma once

#include "com/variant.h"

namespace vxhost {

// False when `target` is not by reference or the value does not convert to its type.
bool AssignReference(VARIANT& target, const VARIANT& value);

}  // namespace vxhost
