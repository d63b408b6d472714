// The class factory of the General property page: a new CVXCmdPropPage on every request,
// registered under its name string.
#include "VXCmdLib.h"
#include "designtime/proppage.h"
#include "framework/factory.h"
#include "framework/registration.h"
#include "module/vxcmd_module.h"
#include "resources/resource.h"

namespace {

constexpr LPCSTR kProgId = "VXCMD.VXCmdPropPage.1";
constexpr UINT kPageNameId = IDS_PAGE_NAME;  // "Tessarin Command Property Page"

class CVXCmdPropPageFactory : public COleObjectFactory {
public:
    CVXCmdPropPageFactory()
        : COleObjectFactory(VXCmdModuleState(), VXCmdLib::CLSID_VXCmdPropPage, &Create, kProgId, FALSE) {}

    BOOL UpdateRegistry(BOOL registering) override {
        if (!registering) return AfxOleUnregisterClass(m_clsid, nullptr);
        return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), m_clsid, kPageNameId);
    }

private:
    static IUnknown* Create() { return (new CVXCmdPropPage)->GetControllingUnknown(); }
};

CVXCmdPropPageFactory g_pageFactory;

}  // namespace
