// Icons from a module's resources: RT_GROUP_ICON directories whose entries name RT_ICON images,
// as icon statics and windows load them.
#pragma once

#include "base/types.h"

// The first image of the group `name`, as a new icon the caller destroys; null when the module
// has no such group or its image cannot be read. Without a module: the program's own group, else
// the standard icon `name` (IDI_HAND ..., window/dialog_system_icons.h).
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
