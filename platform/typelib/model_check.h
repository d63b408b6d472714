// The checks that make a library model safe to describe: every named type exists, kinds,
// invocation kinds and automation types are ones the type-information objects express, and
// enumeration members carry their values.
#pragma once

#include "typelib/model.h"

namespace vx::typelib {

bool IsDescribable(const Library& library);

}  // namespace vx::typelib
