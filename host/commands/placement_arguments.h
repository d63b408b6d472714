// `[W H] [at X Y]`: where `new` and `load` put a control on the form.
#pragma once

#include "form/form.h"
#include "script/arguments.h"

namespace vxhost {

// Takes the optional size and position from the rest of the line.
Placement TakePlacement(Arguments& args);

}  // namespace vxhost
