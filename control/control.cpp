/*
 * Answers the questions the COleControl base asks about this control, such as its class id, type
 * library and property pages, and lays the button out again when its extent, caption or font
 * changes. The constructor may take a starting size from the defaults store in g_pDefaults, which
 * can be null. The destructor gives up the tooltip window, the bookmark, the data source and the
 * notifications.
 */
#include "control/control.h"

#include "VXCmdLib.h"
#include "control/string_ids.h"
#include "designtime/defaults.h"
#include "ole/browsing.h"
#include "system/version.h"
#include "typelib/typelib.h"

namespace {

// OLEMISC_SETCLIENTSITEFIRST, ACTSLIKEBUTTON, ACTIVATEWHENVISIBLE, INSIDEOUT, CANTLINKINSIDE
// and RECOMPOSEONRESIZE: 0x21191, the value registration writes too.
constexpr DWORD kMiscStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTSLIKEBUTTON | OLEMISC_ACTIVATEWHENVISIBLE |
                              OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE;
static_assert(kMiscStatus == 0x21191);

bool RunningOnNewLook() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwMajorVersion >= 4;
}

}  // namespace

CVXCmdCtrl::CVXCmdCtrl() {
    bNewLook = RunningOnNewLook();
    InitializeIIDs(&VXCmdLib::DIID__DVXCmd, &VXCmdLib::DIID__DVXCmdEvents);
    if (g_pDefaults) {
        int width = g_pDefaults->ReadInt(ids::KeyWidth, 0);
        int height = g_pDefaults->ReadInt(ids::KeyHeight, 0);
        // Zero is also what a missing key reads as, so both numbers are needed: a stored width of
        // 100 without a height changes nothing.
        if (width != 0 && height != 0) SetInitialSize(width, height);
    }
}

CVXCmdCtrl::~CVXCmdCtrl() {
    pToolTipWnd.reset();
    varBookmark.Clear();
    // The member is emptied before the Release, so code that runs during the release finds null
    // and not a pointer on its way out.
    if (IUnknown* source = std::exchange(pDataSource, nullptr)) source->Release();
    DisconnectNotifications();
}

void CVXCmdCtrl::GetClassID(CLSID* clsid) { *clsid = VXCmdLib::CLSID_VXCmdBtn; }

UINT CVXCmdCtrl::GetUserTypeNameID() { return ids::UserTypeName; }

DWORD CVXCmdCtrl::GetMiscStatus() { return kMiscStatus; }

std::vector<CLSID> CVXCmdCtrl::GetPropPageIDs() {
    return {VXCmdLib::CLSID_VXCmdPropPage, CLSID_CColorPropPage, CLSID_CFontPropPage, CLSID_CPicturePropPage};
}

UINT CVXCmdCtrl::GetTypeInfoCount() { return 1; }

HRESULT CVXCmdCtrl::GetTypeLib(LCID lcid, ITypeLib** library) {
    return LoadRegTypeLib(VXCmdLib::LIBID_VXCmdLib, VXCmdLib::VersionMajor, VXCmdLib::VersionMinor, lcid, library);
}

BOOL CVXCmdCtrl::OnSetExtent(const SIZEL* size) {
    // The base class goes first here, so the layout runs after it has handled the new extent.
    BOOL result = COleControl::OnSetExtent(size);
    RecalcLayout();
    return result;
}

void CVXCmdCtrl::OnTextChanged() {
    // The layout is renewed before the base class handles the change, so whatever that sets off
    // finds the new positions.
    RecalcLayout();
    COleControl::OnTextChanged();
    ControlInfoChanged();
}

void CVXCmdCtrl::OnFontChanged() {
    RecalcLayout();
    COleControl::OnFontChanged();
}
