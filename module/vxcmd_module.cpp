#include "module/vxcmd_module.h"

#include <new>

#include "designtime/defaults.h"
#include "resources/resource.h"
#include "system/module.h"
#if !defined(_WIN32)
#include "resources/module_resources.h"
#endif

namespace {

constexpr UINT kIniFileId = IDS_INI_FILE;
constexpr UINT kIniSectionId = IDS_INI_SECTION;

const char kModuleAnchor = 0;

HINSTANCE ThisModule() { return vx::ModuleFromAddress(&kModuleAnchor); }

}  // namespace

AFX_MODULE_STATE* VXCmdModuleState() {
    static AFX_MODULE_STATE state;
    return &state;
}

BOOL CVXCmdModule::InitInstance() {
    // No check for a separator already at the end: a directory value ending in one gives two.
    AfxGetModuleState()->helpFilePath = GetHelpDirectory() + "/VXCmd.HLP";
    BOOL started = COleControlModule::InitInstance();
    if (started) g_pDefaults = new (std::nothrow) CVXCmdDefaults(kIniFileId, kIniSectionId);
    return started;
}

int CVXCmdModule::ExitInstance() {
    delete g_pDefaults;
    g_pDefaults = nullptr;
    return COleControlModule::ExitInstance();
}

namespace {

// Loading the module registers its resources, then starts the module object; unloading undoes
// both in the opposite order. One file holds the three so that their order is certain. (A
// Windows module carries its resources in its own file, where the system finds them.)
#if !defined(_WIN32)
const vx::ResourceRegistration g_resources = RegisterVXCmdResources(ThisModule());
#endif
CVXCmdModule theModule;
const vx::ModuleLifetime g_lifetime(VXCmdModuleState(), &theModule, ThisModule());

}  // namespace
