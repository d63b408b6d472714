// The module's resources: the string table, the type library (resource "TYPELIB" 1), the
// version resource (RT_VERSION 1), the dialogs 100 and 101, the icons 10 and 202 and the
// toolbox bitmap 1, registered with the platform for one module instance. The module registers
// them at load; unit tests register them for the test program.
#pragma once

#include "system/resources.h"

vx::ResourceRegistration RegisterVXCmdResources(HINSTANCE module);
