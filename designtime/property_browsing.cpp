// What the button tells property browsers: BorderStyle's display text and its three values,
// and which stock page edits the picture, colour and font properties. The other enumerated
// properties are listed by browsers from their types in the type library.
#include "VXCmdLib.h"
#include "control/control.h"
#include "ole/browsing.h"
#include "ole/dispids.h"
#include "resources/resource.h"
#include "system/resources.h"

namespace {

namespace dispid = VXCmdLib::_DVXCmd;

// Indexed by the BorderStyle value, which also serves as the cookie, so the order must stay 0, 1,
// 2.
constexpr UINT kBorderStyleTexts[] = {IDS_BORDER_STYLE_NONE, IDS_BORDER_STYLE_ROUNDED, IDS_BORDER_STYLE_SQUARE};

// One property and the stock page that edits it; the page is a pointer because the CLSIDs are
// defined elsewhere.
struct PageOfProperty {
    DISPID id;
    const CLSID* page;
};
constexpr PageOfProperty kPages[] = {
    {dispid::Picture, &CLSID_CPicturePropPage},       {dispid::PictureDown, &CLSID_CPicturePropPage},
    {dispid::PictureDisabled, &CLSID_CPicturePropPage}, {dispid::MouseIcon, &CLSID_CPicturePropPage},
    {dispid::LightColor, &CLSID_CColorPropPage},      {dispid::ShadeColor, &CLSID_CColorPropPage},
    {dispid::BorderColor, &CLSID_CColorPropPage},     {dispid::ChiselColor, &CLSID_CColorPropPage},
    {dispid::DisabledColor, &CLSID_CColorPropPage},   {DISPID_BACKCOLOR, &CLSID_CColorPropPage},
    {DISPID_FORECOLOR, &CLSID_CColorPropPage},        {DISPID_FONT, &CLSID_CFontPropPage},
};

// On failure `text` keeps what it held; the caller decides whether that matters.
bool LoadText(UINT id, std::string& text) {
    char buffer[256] = {};
    const int length = LoadStringA(AfxGetResourceHandle(), id, buffer, sizeof buffer);
    if (length <= 0) return false;
    text.assign(buffer, static_cast<std::size_t>(length));
    return true;
}

}  // namespace

BOOL CVXCmdCtrl::OnGetDisplayString(DISPID id, std::string& text) {
    // The font gets no display text here, and the base class is not asked for one.
    if (id == DISPID_FONT) return FALSE;
    if (id == DISPID_BORDERSTYLE) {
        // Any value beyond the two named ones shows as square corners.
        const UINT string = nBorderStyle == 0 ? kBorderStyleTexts[0] : nBorderStyle == 1 ? kBorderStyleTexts[1]
                                                                                       : kBorderStyleTexts[2];
        return LoadText(string, text) ? TRUE : FALSE;
    }
    return COleControl::OnGetDisplayString(id, text);
}

// A linear search of kPages. Properties outside the table return FALSE with `page` and `optional`
// untouched, so a caller must test the result first.
BOOL CVXCmdCtrl::OnMapPropertyToPage(DISPID id, CLSID* page, BOOL* optional) {
    for (const PageOfProperty& entry : kPages) {
        if (entry.id != id) continue;
        *page = *entry.page;
        *optional = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL CVXCmdCtrl::OnGetPredefinedStrings(DISPID id, std::vector<std::string>& strings, std::vector<DWORD>& cookies) {
    if (id != DISPID_BORDERSTYLE) return FALSE;
    for (DWORD cookie = 0; cookie < std::size(kBorderStyleTexts); ++cookie) {
        std::string text;
        // The result is ignored on purpose of position: a text that fails to load is still pushed,
        // as an empty string, so strings[i] and cookies[i] keep describing the same value.
        LoadText(kBorderStyleTexts[cookie], text);
        strings.push_back(std::move(text));
        cookies.push_back(cookie);
    }
    return TRUE;
}

// Turns a cookie from OnGetPredefinedStrings back into a property value: cookie 2 becomes a VT_I4
// holding 2, and cookie 3 is refused.
BOOL CVXCmdCtrl::OnGetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) {
    if (id != DISPID_BORDERSTYLE || cookie >= std::size(kBorderStyleTexts)) return FALSE;
    // Clearing releases what the variant held, so it must arrive initialised.
    VariantClear(value);
    value->vt = VT_I4;
    value->lVal = static_cast<LONG>(cookie);
    return TRUE;
}
