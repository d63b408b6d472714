/*
 * Moves values between the selected buttons, the page's fields and its dialog controls, and routes
 * clicks on its three buttons. Both directions run through DoDataExchange: UpdateData(FALSE) loads
 * properties into fields and controls, UpdateData(TRUE) reads the controls back and passes changed
 * ones on to the buttons. The first load also fills the drop-down lists, which must hold entries
 * before a position can be selected in them. Showing the page triggers a load, while saving and
 * resetting defaults start from OnCommand.
 */
#include "designtime/proppage.h"

#include <cstdio>

#include "VXCmdLib.h"
#include "designtime/about_box.h"
#include "designtime/proppage_ids.h"
#include "framework/propertypage_exchange.h"
#include "resources/resource.h"
#include "window/dialog_controls.h"

namespace {

constexpr UINT kTemplateId = IDD_PROPPAGE_VXCMD;
constexpr UINT kCaptionId = IDS_PAGE_CAPTION;
// Used both for the page's help information and by OnHelp, so the two open the same topic.
constexpr DWORD kHelpContext = 4001;
// The MousePointer list's last entry, "99 - Custom", sits at this position.
constexpr int kCustomPointerPosition = 16;
// The property value behind that last entry; values 0 to 15 equal their list positions, this one
// does not.
constexpr int kCustomPointer = 99;

// Pairs a button's control id with the member function that OnCommand calls for it.
struct ButtonHandler {
    int id;
    void (CVXCmdPropPage::*handler)();
};

}  // namespace

CVXCmdPropPage::CVXCmdPropPage() : COlePropertyPage(kTemplateId, kCaptionId) {
    // The page's own buttons change nothing the frame would apply.
    IgnoreApply(page::About);
    // Reset Default pushes its values to the buttons itself, so its click leaves nothing waiting
    // for Apply.
    IgnoreApply(page::ResetDefault);
    IgnoreApply(page::SaveAsDefault);
    SetHelpInfo("Customize the VX Command Button's properties", "VXCmd.HLP", kHelpContext);
}

HRESULT CVXCmdPropPage::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = VXCmdLib::CLSID_VXCmdPropPage;
    return S_OK;
}

// Writes a signed decimal. Sixteen bytes are enough for the longest 32-bit value, "-2147483648",
// with its terminator. A system colour such as 0x8000000F therefore appears as -2147483633.
void CVXCmdPropPage::SetDlgItemLong(int id, LONG value) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    SetDlgItemText(id, text);
}

// Each property has a DDP line followed by a DDX line, and the order matters on loading: DDP
// brings the property into the field, then DDX shows the field in the control. On saving, DDX
// reads the control into the field, and the property writes are held until DDP_PostProcessing,
// when the fields are up to date.
void CVXCmdPropPage::DoDataExchange(CDataExchange* dx) {
    if (!dx->m_bSaveAndValidate && !bListsFilled) {
        // Set before the fill, so the lists are filled once for the life of the page object,
        // whatever the outcome.
        bListsFilled = TRUE;
        FillEnumLists();
    }
    DDP_Text(dx, page::BevelWidth, m_BevelWidth, "BevelWidth");
    DDX_Text(dx, page::BevelWidth, m_BevelWidth);
    // The range check follows its own DDX line because a failed check returns the focus to the
    // control exchanged last.
    DDV_MinMaxInt(dx, m_BevelWidth, 1, 10);
    DDP_Check(dx, page::ButtonState, m_ButtonState, "ButtonState");
    DDX_Check(dx, page::ButtonState, m_ButtonState);
    DDP_CBIndex(dx, page::CaptionPosition, m_CaptionPosition, "CaptionPosition");
    DDX_CBIndex(dx, page::CaptionPosition, m_CaptionPosition);
    DDP_Text(dx, page::Caption, m_Caption, "Caption");
    DDX_Text(dx, page::Caption, m_Caption);
    DDP_CBIndex(dx, page::ChiselText, m_ChiselText, "ChiselText");
    DDX_CBIndex(dx, page::ChiselText, m_ChiselText);
    DDP_CBIndex(dx, page::DataMethod, m_DataMethod, "DataMethod");
    DDX_CBIndex(dx, page::DataMethod, m_DataMethod);
    DDP_Check(dx, page::Enabled, m_Enabled, "Enabled");
    DDX_Check(dx, page::Enabled, m_Enabled);
    DDP_Check(dx, page::MouseFocus, m_MouseFocus, "MouseFocus");
    DDX_Check(dx, page::MouseFocus, m_MouseFocus);
    DDP_CBIndex(dx, page::MultiLine, m_MultiLine, "MultiLine");
    DDX_CBIndex(dx, page::MultiLine, m_MultiLine);
    DDP_Check(dx, page::SizePicture, m_SizePicture, "SizePicture");
    DDX_Check(dx, page::SizePicture, m_SizePicture);
    DDP_CBIndex(dx, page::Style, m_Style, "Style");
    DDX_CBIndex(dx, page::Style, m_Style);
    DDP_Check(dx, page::Toggle, m_Toggle, "Toggle");
    DDX_Check(dx, page::Toggle, m_Toggle);
    DDP_Text(dx, page::ZoomFactor, m_ZoomFactor, "ZoomFactor");
    DDX_Text(dx, page::ZoomFactor, m_ZoomFactor);
    DDP_Text(dx, page::BackColor, m_BackColor, "BackColor");
    DDX_Text(dx, page::BackColor, m_BackColor);
    DDP_Text(dx, page::BorderColor, m_BorderColor, "BorderColor");
    DDX_Text(dx, page::BorderColor, m_BorderColor);
    DDP_Text(dx, page::ChiselColor, m_ChiselColor, "ChiselColor");
    DDX_Text(dx, page::ChiselColor, m_ChiselColor);
    DDP_Text(dx, page::DisabledColor, m_DisabledColor, "DisabledColor");
    DDX_Text(dx, page::DisabledColor, m_DisabledColor);
    DDP_Text(dx, page::ForeColor, m_ForeColor, "ForeColor");
    DDX_Text(dx, page::ForeColor, m_ForeColor);
    DDP_Text(dx, page::LightColor, m_LightColor, "LightColor");
    DDX_Text(dx, page::LightColor, m_LightColor);
    DDP_Text(dx, page::ShadeColor, m_ShadeColor, "ShadeColor");
    DDX_Text(dx, page::ShadeColor, m_ShadeColor);
    DDP_Text(dx, page::ToolTip, m_ToolTip, "ToolTip");
    DDX_Text(dx, page::ToolTip, m_ToolTip);
    // The field keeps the property's value; only the list sees 99 as its position 16.
    DDP_CBIndex(dx, page::MousePointer, m_MousePointer, "MousePointer");
    // The exchange works on a local position. Loading 99 selects position 16, and the line after
    // the exchange turns 16 back into 99; saving with position 16 selected likewise gives 99,
    // while position 3 stays 3.
    int pointerPosition = m_MousePointer == kCustomPointer ? kCustomPointerPosition : m_MousePointer;
    DDX_CBIndex(dx, page::MousePointer, pointerPosition);
    m_MousePointer = pointerPosition == kCustomPointerPosition ? kCustomPointer : pointerPosition;
    DDP_Check(dx, page::FontBold, m_FontBold, "FontBold");
    DDX_Check(dx, page::FontBold, m_FontBold);
    DDP_Check(dx, page::FontItalic, m_FontItalic, "FontItalic");
    DDX_Check(dx, page::FontItalic, m_FontItalic);
    DDP_Text(dx, page::FontName, m_FontName, "FontName");
    DDX_Text(dx, page::FontName, m_FontName);
    DDP_Text(dx, page::FontSize, m_FontSize, "FontSize");
    DDX_Text(dx, page::FontSize, m_FontSize);
    DDP_Check(dx, page::FontUnderline, m_FontUnderline, "FontUnderline");
    DDX_Check(dx, page::FontUnderline, m_FontUnderline);
    DDP_Check(dx, page::FontStrikethru, m_FontStrikethru, "FontStrikethru");
    DDX_Check(dx, page::FontStrikethru, m_FontStrikethru);
    DDP_Text(dx, page::HdnHeight, m_HdnHeight, "HdnHeight");
    DDX_Text(dx, page::HdnHeight, m_HdnHeight);
    DDP_Text(dx, page::HdnWidth, m_HdnWidth, "HdnWidth");
    DDX_Text(dx, page::HdnWidth, m_HdnWidth);
    DDP_CBIndex(dx, page::BorderStyle, m_BorderStyle, "BorderStyle");
    DDX_CBIndex(dx, page::BorderStyle, m_BorderStyle);
    // Must stay last: it carries out the property writes that the DDP lines queued.
    DDP_PostProcessing(dx);
}

// The help directory passed in is not used; TRUE tells the caller that help was handled.
BOOL CVXCmdPropPage::OnHelp(LPCSTR) {
    WinHelp(kHelpContext, HELP_CONTEXT);
    return TRUE;
}

// Edits not yet applied give way to the buttons' current values each time the page shows.
void CVXCmdPropPage::OnShowWindow(BOOL show, UINT status) {
    // The base class handles the message first; hiding the page loads nothing.
    COlePropertyPage::OnShowWindow(show, status);
    if (show) UpdateData(FALSE);
}

// Returns TRUE only for a click on one of the three buttons.
BOOL CVXCmdPropPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    static constexpr ButtonHandler kHandlers[] = {
        {page::About, &CVXCmdPropPage::OnAbout},
        {page::SaveAsDefault, &CVXCmdPropPage::OnSaveAsDefault},
        {page::ResetDefault, &CVXCmdPropPage::OnResetDefault},
    };
    // The base class sees every command, including edits in other controls, and its result does
    // not affect the return value.
    COlePropertyPage::OnCommand(wParam, lParam);
    // The high word holds the notification code and the low word the control id.
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    for (const ButtonHandler& entry : kHandlers) {
        if (entry.id != LOWORD(wParam)) continue;
        (this->*entry.handler)();
        return TRUE;
    }
    return FALSE;
}

void CVXCmdPropPage::OnAbout() { ShowAboutBox(); }
