// The module's resources, compiled from VXCmd32.rc: the dialogs 100 and 101, the icons 10 and
// 202, the toolbox bitmap 1, the type library (resource "TYPELIB" 1), the version resource
// (RT_VERSION 1) and the string table, registered with the platform for one module instance.
// The module registers them at load; unit tests register them for the test program.
#pragma once

#include "system/resources.h"

vx::ResourceRegistration RegisterVXCmdResources(HINSTANCE module);
