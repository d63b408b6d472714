// Save As Default and Reset Default: the page's values into the defaults store, and the
// factory values back into the page and the selected buttons.
#include "control/string_ids.h"
#include "designtime/defaults.h"
#include "designtime/proppage.h"
#include "designtime/proppage_ids.h"
#include "system/crt.h"
#include "system/resources.h"
#include "framework/module_state.h"
#include "window/dialog_controls.h"

namespace {

// The text WriteFloat gives a value: 7 significant digits, so 1.0 reads "1.".
std::string StoreFloatText(float value) {
    // Room for seven digits with sign, point and exponent; the same digit count as the store's, so
    // page and file show a number alike.
    char text[32] = {};
    crt::_gcvt(static_cast<double>(value), 7, text);
    return text;
}

}  // namespace

// Reads the controls into the fields, then writes 27 of the 31 fields to the store; Caption,
// DataMethod, Enabled and ToolTip have no key. The results of the writes are not examined, so one
// that fails does not stop those after it.
void CVXCmdPropPage::OnSaveAsDefault() {
    // A value that fails validation, such as a BevelWidth of 11, ends the save before any key is
    // written.
    if (!UpdateData(TRUE)) return;
    if (g_pDefaults) {
        CVXCmdDefaults& store = *g_pDefaults;
        store.WriteInt(ids::KeyBevelWidth, m_BevelWidth);
        store.WriteInt(ids::KeyBorderStyle, m_BorderStyle);
        store.WriteInt(ids::KeyButtonState, m_ButtonState);
        store.WriteInt(ids::KeyCaptionPosition, m_CaptionPosition);
        store.WriteInt(ids::KeyChiselText, m_ChiselText);
        store.WriteInt(ids::KeyMouseFocus, m_MouseFocus);
        store.WriteInt(ids::KeyMultiLine, m_MultiLine);
        store.WriteInt(ids::KeySizePicture, m_SizePicture);
        store.WriteInt(ids::KeyToggle, m_Toggle);
        store.WriteFloat(ids::KeyZoomFactor, m_ZoomFactor);
        store.WriteInt(ids::KeyStyle, m_Style);
        // Colours go through WriteLong as signed decimals, the form ReadLong parses back into the
        // same 32 bits.
        store.WriteLong(ids::KeyChiselColor, m_ChiselColor);
        store.WriteLong(ids::KeyBorderColor, m_BorderColor);
        store.WriteLong(ids::KeyDisabledColor, m_DisabledColor);
        store.WriteLong(ids::KeyLightColor, m_LightColor);
        store.WriteLong(ids::KeyShadeColor, m_ShadeColor);
        store.WriteLong(ids::KeyBackColor, m_BackColor);
        store.WriteLong(ids::KeyForeColor, m_ForeColor);
        store.WriteInt(ids::KeyMousePointer, m_MousePointer);
        store.WriteString(ids::KeyFontName, m_FontName);
        store.WriteFloat(ids::KeyFontSize, m_FontSize);
        store.WriteInt(ids::KeyFontBold, m_FontBold);
        store.WriteInt(ids::KeyFontItalic, m_FontItalic);
        store.WriteInt(ids::KeyFontUnderline, m_FontUnderline);
        store.WriteInt(ids::KeyFontStrikethru, m_FontStrikethru);
        store.WriteInt(ids::KeyHeight, m_HdnHeight);
        store.WriteInt(ids::KeyWidth, m_HdnWidth);
    }
    // UpdateData has already passed the edits to the buttons, so the page counts as unmodified.
    // This also happens when there is no store.
    SetModifiedFlag(FALSE);
}

// Sets field and control together, mostly by assigning the field inside the call that updates the
// control. The numbers repeat the field initialisers in the class, so a changed factory value must
// be changed in both places. Caption, DataMethod, Enabled, ToolTip and the two Hdn fields keep
// their values.
void CVXCmdPropPage::ShowFactoryValues() {
    // Neither CB_SETCURSEL nor BM_SETCHECK sends the parent a notification, so these changes do
    // not mark a control as modified; OnResetDefault does that itself.
    const auto select = [this](int id, int position) { SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(position)); };
    const auto check = [this](int id, int state) { SendDlgItemMessage(id, BM_SETCHECK, state ? BST_CHECKED : BST_UNCHECKED); };
    SetDlgItemLong(page::BevelWidth, m_BevelWidth = 2);
    check(page::ButtonState, m_ButtonState = 1);
    select(page::CaptionPosition, m_CaptionPosition = 0);
    select(page::ChiselText, m_ChiselText = 0);
    select(page::BorderStyle, m_BorderStyle = 1);
    check(page::MouseFocus, m_MouseFocus = 1);
    select(page::MultiLine, m_MultiLine = 0);
    check(page::SizePicture, m_SizePicture = 0);
    check(page::Toggle, m_Toggle = 0);
    m_ZoomFactor = 1.0f;
    SetDlgItemText(page::ZoomFactor, StoreFloatText(m_ZoomFactor).c_str());
    select(page::Style, m_Style = 0);
    // Position and value are both 0 here; a factory value of 99 would need position 16 instead.
    select(page::MousePointer, m_MousePointer = 0);
    SetDlgItemLong(page::BackColor, m_BackColor = static_cast<LONG>(0x8000000F));
    SetDlgItemLong(page::ForeColor, m_ForeColor = static_cast<LONG>(0x80000012));
    SetDlgItemLong(page::LightColor, m_LightColor = static_cast<LONG>(0x80000014));
    SetDlgItemLong(page::ShadeColor, m_ShadeColor = static_cast<LONG>(0x80000010));
    SetDlgItemLong(page::BorderColor, m_BorderColor = static_cast<LONG>(0x80000006));
    SetDlgItemLong(page::ChiselColor, m_ChiselColor = static_cast<LONG>(0x80000014));
    SetDlgItemLong(page::DisabledColor, m_DisabledColor = static_cast<LONG>(0x80000011));
    check(page::FontBold, m_FontBold = 0);
    check(page::FontItalic, m_FontItalic = 0);
    check(page::FontUnderline, m_FontUnderline = 0);
    check(page::FontStrikethru, m_FontStrikethru = 0);
    // Zeroed first, so a font name that does not load gives an empty string rather than stray
    // bytes.
    char face[64] = {};
    LoadStringA(AfxGetResourceHandle(), ids::DefaultFontName, face, sizeof face);
    m_FontName = face;
    SetDlgItemText(page::FontName, face);
    m_FontSize = 8.0f;
    SetDlgItemText(page::FontSize, StoreFloatText(m_FontSize).c_str());
}

void CVXCmdPropPage::OnResetDefault() {
    // Without a store, or when the section cannot be cleared, the page and the buttons keep their
    // values.
    if (!g_pDefaults || !g_pDefaults->ClearAll()) return;
    ShowFactoryValues();
    // The 25 controls that ShowFactoryValues sets. One added there must be added here too, or its
    // new value stays on the page and does not reach the buttons.
    static constexpr int kResetControls[] = {
        page::BevelWidth,  page::ButtonState,  page::CaptionPosition, page::ChiselText,   page::BorderStyle,
        page::MouseFocus,  page::MultiLine,    page::SizePicture,     page::Toggle,       page::ZoomFactor,
        page::Style,       page::MousePointer, page::BackColor,       page::ForeColor,    page::LightColor,
        page::ShadeColor,  page::BorderColor,  page::ChiselColor,     page::DisabledColor, page::FontName,
        page::FontSize,    page::FontBold,     page::FontItalic,      page::FontUnderline, page::FontStrikethru,
    };
    // Only controls marked as modified have their properties written on a save, so the marks must
    // come before UpdateData.
    for (int id : kResetControls) SetControlStatus(static_cast<UINT>(id), TRUE);
    // Reads the factory values back from the controls and sends them to the selected buttons.
    UpdateData(TRUE);
    // Comes last because marking the controls and exchanging them concern edits that are now
    // applied.
    SetModifiedFlag(FALSE);
}
