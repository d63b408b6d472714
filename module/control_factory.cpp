// The class factory of the button: creates a new CVXCmdCtrl on every request and registers the
// class as a control that containers list in their toolboxes.
#include "VXCmdLib.h"
#include "control/control.h"
#include "framework/factory.h"
#include "framework/registration.h"
#include "module/vxcmd_module.h"
#include "resources/resource.h"

namespace {

constexpr LPCSTR kProgId = "VXCMD.VXCmdCtrl.1";
constexpr UINT kUserTypeNameId = IDS_USER_TYPE_NAME;
constexpr UINT kToolboxBitmapId = IDB_TOOLBOX;
// Recompose on resize, can't link inside, inside-out, activate when visible, acts like a
// button, set the client site first.
constexpr DWORD kMiscStatus = 0x21191;

class CVXCmdCtrlFactory : public COleObjectFactory {
public:
    CVXCmdCtrlFactory()
        : COleObjectFactory(VXCmdModuleState(), VXCmdLib::CLSID_VXCmdBtn, &Create, kProgId, FALSE) {}

    BOOL UpdateRegistry(BOOL registering) override {
        if (!registering) return AfxOleUnregisterClass(m_clsid, m_progId.c_str());
        return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_progId.c_str(), kUserTypeNameId,
                                          kToolboxBitmapId, afxRegDefault, kMiscStatus, VXCmdLib::LIBID_VXCmdLib,
                                          VXCmdLib::VersionMajor, VXCmdLib::VersionMinor);
    }

private:
    // A new control holds one reference, which its controlling IUnknown hands on.
    static IUnknown* Create() { return (new CVXCmdCtrl)->GetControllingUnknown(); }
};

CVXCmdCtrlFactory g_controlFactory;

}  // namespace
