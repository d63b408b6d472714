// The font sub-properties: each works on the stock font object, and does nothing without one.
#include "VXCmdLib.h"
#include "control/control.h"

namespace dispid = VXCmdLib::_DVXCmd;

namespace {

using BoolGetter = HRESULT (STDMETHODCALLTYPE IFont::*)(BOOL*);

BOOL ReadFlag(IFont* font, BoolGetter get) {
    BOOL value = FALSE;
    if (font) (font->*get)(&value);
    return value;
}

}  // namespace

BSTR CVXCmdCtrl::GetFontName() {
    IFont* font = InternalGetFont().m_pFont;
    if (!font) return nullptr;
    BSTR name = nullptr;
    font->get_Name(&name);
    return name;
}

void CVXCmdCtrl::SetFontName(LPCSTR name) {
    IFont* font = InternalGetFont().m_pFont;
    if (!font) return;
    font->put_Name(BStr::FromAnsi(name).Get());
    PropertyChanged(dispid::FontName, Relayout::yes);
}

BOOL CVXCmdCtrl::GetFontBold() { return ReadFlag(InternalGetFont().m_pFont, &IFont::get_Bold); }
BOOL CVXCmdCtrl::GetFontItalic() { return ReadFlag(InternalGetFont().m_pFont, &IFont::get_Italic); }
BOOL CVXCmdCtrl::GetFontUnderline() { return ReadFlag(InternalGetFont().m_pFont, &IFont::get_Underline); }
BOOL CVXCmdCtrl::GetFontStrikethru() { return ReadFlag(InternalGetFont().m_pFont, &IFont::get_Strikethrough); }

void CVXCmdCtrl::SetFontFlag(HRESULT (STDMETHODCALLTYPE IFont::*put)(BOOL), BOOL value, DISPID id) {
    IFont* font = InternalGetFont().m_pFont;
    if (!font) return;
    (font->*put)(value);
    PropertyChanged(id, Relayout::yes);
}

void CVXCmdCtrl::SetFontBold(BOOL value) { SetFontFlag(&IFont::put_Bold, value, dispid::FontBold); }
void CVXCmdCtrl::SetFontItalic(BOOL value) { SetFontFlag(&IFont::put_Italic, value, dispid::FontItalic); }
void CVXCmdCtrl::SetFontUnderline(BOOL value) { SetFontFlag(&IFont::put_Underline, value, dispid::FontUnderline); }
void CVXCmdCtrl::SetFontStrikethru(BOOL value) { SetFontFlag(&IFont::put_Strikethrough, value, dispid::FontStrikethru); }

FLOAT CVXCmdCtrl::GetFontSize() {
    IFont* font = InternalGetFont().m_pFont;
    if (!font) return 0.0f;
    vx::Variant size;
    size.Get()->vt = VT_CY;
    if (FAILED(font->get_Size(&size.Get()->cyVal)) || FAILED(size.ChangeType(VT_R4))) return 0.0f;
    return size.Get()->fltVal;
}

void CVXCmdCtrl::SetFontSize(FLOAT points) {
    IFont* font = InternalGetFont().m_pFont;
    if (!font) return;
    // A size that currency cannot hold leaves the font as it is.
    vx::Variant size(points);
    if (SUCCEEDED(size.ChangeType(VT_CY))) font->put_Size(size.Get()->cyVal);
    PropertyChanged(dispid::FontSize, Relayout::yes);
}
