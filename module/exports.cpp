// The module's four exports, the only symbols it makes visible. Each works under the module's
// own platform state.
#include <string>

#include "VXCmdLib.h"
#include "framework/factory.h"
#include "framework/registration.h"
#include "module/vxcmd_module.h"

// S_OK tells COM that the module may be unloaded, S_FALSE that it is still in use.
STDAPI DllCanUnloadNow() {
    AFX_MANAGE_STATE(VXCmdModuleState());
    return AfxDllCanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    AFX_MANAGE_STATE(VXCmdModuleState());
    return AfxDllGetClassObject(clsid, iid, object);
}

STDAPI DllRegisterServer() {
    AFX_MANAGE_STATE(VXCmdModuleState());
    const std::string helpDirectory = GetHelpDirectory();
    // The type library comes first; if it fails, no class is registered.
    if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), VXCmdLib::LIBID_VXCmdLib, nullptr, helpDirectory.c_str()))
        return SELFREG_E_TYPELIB;
    // Runs UpdateRegistry of the module's factories, the control's and the property page's.
    if (!COleObjectFactory::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
    return S_OK;
}

STDAPI DllUnregisterServer() {
    AFX_MANAGE_STATE(VXCmdModuleState());
    // Same order as registering, so a failure here leaves the class entries in place.
    if (!AfxOleUnregisterTypeLib(VXCmdLib::LIBID_VXCmdLib)) return SELFREG_E_TYPELIB;
    if (!COleObjectFactory::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
    return S_OK;
}
