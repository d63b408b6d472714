// A new button's starting values: the exchange defaults, the container's name as caption,
// then the designer's defaults from the INI store.
#include "control/control.h"
#include "control/string_ids.h"
#include "designtime/defaults.h"
#include "framework/module_state.h"
#include "system/resources.h"

void CVXCmdCtrl::OnResetState() {
    COleControl::OnResetState();
    SetText(AmbientDisplayName().c_str());

    if (g_pDefaults) {
        CVXCmdDefaults& store = *g_pDefaults;
        // Stored as read: the store's values are not range checked.
        SetBackColor(static_cast<OLE_COLOR>(store.ReadLong(ids::KeyBackColor, static_cast<LONG>(0x8000000F))));
        SetForeColor(static_cast<OLE_COLOR>(store.ReadLong(ids::KeyForeColor, static_cast<LONG>(0x80000012))));
        clrLight = static_cast<OLE_COLOR>(store.ReadLong(ids::KeyLightColor, static_cast<LONG>(0x80000014)));
        clrShade = static_cast<OLE_COLOR>(store.ReadLong(ids::KeyShadeColor, static_cast<LONG>(0x80000010)));
        clrBorder = static_cast<OLE_COLOR>(store.ReadLong(ids::KeyBorderColor, static_cast<LONG>(0x80000006)));
        clrChisel = static_cast<OLE_COLOR>(store.ReadLong(ids::KeyChiselColor, static_cast<LONG>(0x80000014)));
        clrDisabled = static_cast<OLE_COLOR>(store.ReadLong(ids::KeyDisabledColor, static_cast<LONG>(0x80000011)));
        nBevelWidth = static_cast<SHORT>(store.ReadInt(ids::KeyBevelWidth, 2));
        nButtonState = static_cast<SHORT>(store.ReadInt(ids::KeyButtonState, 1));
        bToggle = store.ReadInt(ids::KeyToggle, 0);
        fZoomFactor = store.ReadFloat(ids::KeyZoomFactor, 1.0f);
        nCaptionPosition = static_cast<SHORT>(store.ReadInt(ids::KeyCaptionPosition, 0));
        nBorderStyle = static_cast<SHORT>(store.ReadInt(ids::KeyBorderStyle, 1));
        bSizePicture = store.ReadInt(ids::KeySizePicture, 0);
        bMouseFocus = store.ReadInt(ids::KeyMouseFocus, 1);
        nMultiLine = static_cast<SHORT>(store.ReadInt(ids::KeyMultiLine, 0));
        nChiselText = static_cast<SHORT>(store.ReadInt(ids::KeyChiselText, 0));
        nStyle = static_cast<SHORT>(store.ReadInt(ids::KeyStyle, 0));
        nMousePointer = static_cast<SHORT>(store.ReadInt(ids::KeyMousePointer, 0));
        ResetFontFromDefaults();
    }

    nDataMethod = 0;
    bTracking = FALSE;
    bOwnPicDisabled = FALSE;
    strToolTip.clear();
    bEnableRequested = bEnabled = bEnableAllowed = TRUE;
}

void CVXCmdCtrl::ResetFontFromDefaults() {
    IFont* font = InternalGetFont().m_pFont;
    if (!font) return;
    CVXCmdDefaults& store = *g_pDefaults;

    std::string name;
    store.ReadString(ids::KeyFontName, name);
    if (name.empty()) {
        char face[64];
        int length = LoadStringA(AfxGetResourceHandle(), ids::DefaultFontName, face, sizeof face);
        name.assign(face, length > 0 ? static_cast<std::size_t>(length) : 0);
    }
    font->put_Name(BStr::FromAnsi(name).Get());

    vx::Variant size(store.ReadFloat(ids::KeyFontSize, 8.0f));
    if (SUCCEEDED(size.ChangeType(VT_CY))) font->put_Size(size.Get()->cyVal);

    font->put_Bold(store.ReadInt(ids::KeyFontBold, 0));
    font->put_Italic(store.ReadInt(ids::KeyFontItalic, 0));
    font->put_Underline(store.ReadInt(ids::KeyFontUnderline, 0));
    font->put_Strikethrough(store.ReadInt(ids::KeyFontStrikethru, 0));
}
