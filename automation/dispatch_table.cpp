// The control's dispatch table. Entry order fixes the DISPIDs of the custom entries, and the
// type library gives the same DISPIDs, so both come from one place: VXCmdLib.h.
#include "VXCmdLib.h"
#include "control/control.h"
#include "ole/dispids.h"

namespace {

namespace dispid = VXCmdLib::_DVXCmd;
using C = CVXCmdCtrl;
using vx::DispMemberNotify;
using vx::DispMethod;
using vx::DispProperty;

// Colours travel as VT_I4, so a negative 32-bit number (a system colour) is taken as it is.
constexpr VARTYPE VT_OLE_COLOR = VT_I4;

// Each row joins four things: the accessors as template arguments, the VARTYPE the value travels
// as, the name scripts use and the DISPID. Because the accessors are compile-time arguments,
// renaming or removing one breaks the build here instead of failing at run time. The rows from
// Style to Appearance are the custom ones and take their numbers from VXCmdLib; the rows after
// them use the standard DISPID_ constants, which are zero or negative. A new custom row goes after
// Appearance and before the first standard one, so the positions of the existing rows stay as they
// are.
vx::DispatchTable BuildTable() {
    // Style and DataSource name a data member and a handler where the other properties name a get
    // and set pair, so what must happen on a new value belongs in OnStyleChanged or
    // OnDataSourceChanged. Value has two rows with the same accessors, one under its custom DISPID
    // and one under DISPID_VALUE, which is 0 and marks the default member; change both rows
    // together or the two ids will disagree. Colour rows carry signed numbers: the system colour
    // 0x80000014 travels as -2147483628.
    return vx::DispatchTable({
        DispMemberNotify<&C::nStyle, &C::OnStyleChanged, VT_I2>("Style", dispid::Style),
        DispMemberNotify<&C::pDataSource, &C::OnDataSourceChanged, VT_UNKNOWN>("DataSource", dispid::DataSource),
        DispProperty<&C::GetFontName, &C::SetFontName, VT_BSTR>("FontName", dispid::FontName),
        DispProperty<&C::GetFontBold, &C::SetFontBold, VT_BOOL>("FontBold", dispid::FontBold),
        DispProperty<&C::GetFontItalic, &C::SetFontItalic, VT_BOOL>("FontItalic", dispid::FontItalic),
        DispProperty<&C::GetFontUnderline, &C::SetFontUnderline, VT_BOOL>("FontUnderline", dispid::FontUnderline),
        DispProperty<&C::GetFontSize, &C::SetFontSize, VT_R4>("FontSize", dispid::FontSize),
        DispProperty<&C::GetFontStrikethru, &C::SetFontStrikethru, VT_BOOL>("FontStrikethru", dispid::FontStrikethru),
        DispProperty<&C::GetPicture, &C::SetPicture, VT_DISPATCH>("Picture", dispid::Picture),
        DispProperty<&C::GetLightColor, &C::SetLightColor, VT_OLE_COLOR>("LightColor", dispid::LightColor),
        DispProperty<&C::GetShadeColor, &C::SetShadeColor, VT_OLE_COLOR>("ShadeColor", dispid::ShadeColor),
        DispProperty<&C::GetBorderColor, &C::SetBorderColor, VT_OLE_COLOR>("BorderColor", dispid::BorderColor),
        DispProperty<&C::GetBevelWidth, &C::SetBevelWidth, VT_I2>("BevelWidth", dispid::BevelWidth),
        DispProperty<&C::GetButtonState, &C::SetButtonState, VT_I2>("ButtonState", dispid::ButtonState),
        DispProperty<&C::GetToggle, &C::SetToggle, VT_BOOL>("Toggle", dispid::Toggle),
        DispProperty<&C::GetZoomFactor, &C::SetZoomFactor, VT_R4>("ZoomFactor", dispid::ZoomFactor),
        DispProperty<&C::GetCaptionPosition, &C::SetCaptionPosition, VT_I2>("CaptionPosition", dispid::CaptionPosition),
        DispProperty<&C::GetRoundedCorners, &C::SetRoundedCorners, VT_BOOL>("RoundedCorners", dispid::RoundedCorners),
        DispProperty<&C::GetBorder, &C::SetBorder, VT_BOOL>("Border", dispid::Border),
        DispProperty<&C::GetColorSource, &C::SetColorSource, VT_I2>("ColorSource", dispid::ColorSource),
        DispProperty<&C::GetValue, &C::SetValue, VT_BOOL>("Value", dispid::Value),
        DispProperty<&C::GetSizePicture, &C::SetSizePicture, VT_BOOL>("SizePicture", dispid::SizePicture),
        DispProperty<&C::GetMouseFocus, &C::SetMouseFocus, VT_BOOL>("MouseFocus", dispid::MouseFocus),
        DispProperty<&C::GetPictureDown, &C::SetPictureDown, VT_DISPATCH>("PictureDown", dispid::PictureDown),
        DispProperty<&C::GetPictureDisabled, &C::SetPictureDisabled, VT_DISPATCH>("PictureDisabled",
                                                                                  dispid::PictureDisabled),
        DispProperty<&C::GetDataMethod, &C::SetDataMethod, VT_I2>("DataMethod", dispid::DataMethod),
        DispProperty<&C::GetMultiLine, &C::SetMultiLine, VT_I2>("MultiLine", dispid::MultiLine),
        DispProperty<&C::GetChiselColor, &C::SetChiselColor, VT_OLE_COLOR>("ChiselColor", dispid::ChiselColor),
        DispProperty<&C::GetChiselText, &C::SetChiselText, VT_I2>("ChiselText", dispid::ChiselText),
        DispProperty<&C::GetDisabledColor, &C::SetDisabledColor, VT_OLE_COLOR>("DisabledColor", dispid::DisabledColor),
        DispProperty<&C::GetToolTip, &C::SetToolTip, VT_BSTR>("ToolTip", dispid::ToolTip),
        DispProperty<&C::GetMousePointer, &C::SetMousePointer, VT_I2>("MousePointer", dispid::MousePointer),
        DispProperty<&C::GetMouseIcon, &C::SetMouseIcon, VT_DISPATCH>("MouseIcon", dispid::MouseIcon),
        DispProperty<&C::GetHdnHeight, &C::SetHdnHeight, VT_I4>("HdnHeight", dispid::HdnHeight),
        DispProperty<&C::GetHdnWidth, &C::SetHdnWidth, VT_I4>("HdnWidth", dispid::HdnWidth),
        DispProperty<&C::GetBookmark, &C::SetBookmark, VT_VARIANT>("Bookmark", dispid::Bookmark),
        DispProperty<&C::GetAppearance, &C::SetAppearance, VT_I2>("Appearance", dispid::Appearance),
        DispProperty<&C::GetValue, &C::SetValue, VT_BOOL>("Value", DISPID_VALUE),
        DispMethod<&COleControl::DoClick>("DoClick", DISPID_DOCLICK),
        DispMethod<&C::AboutBox>("AboutBox", DISPID_ABOUTBOX),
        DispProperty<&COleControl::GetBackColor, &COleControl::SetBackColor, VT_OLE_COLOR>("BackColor", DISPID_BACKCOLOR),
        DispProperty<&COleControl::GetForeColor, &COleControl::SetForeColor, VT_OLE_COLOR>("ForeColor", DISPID_FORECOLOR),
        DispProperty<&COleControl::GetFont, &COleControl::SetFont, VT_DISPATCH>("Font", DISPID_FONT),
        DispProperty<&COleControl::GetText, &COleControl::SetText, VT_BSTR>("Caption", DISPID_CAPTION),
        DispProperty<&COleControl::GetHwnd, &COleControl::SetHwnd, VT_I4>("hWnd", DISPID_HWND),
        DispProperty<&C::GetBorderStyle, &C::SetBorderStyle, VT_I2>("BorderStyle", DISPID_BORDERSTYLE),
        DispProperty<&C::GetEnabled, &C::SetEnabled, VT_BOOL>("Enabled", DISPID_ENABLED),
    });
}

}  // namespace

// The rows hold member pointers and constants but nothing of a particular button, so one table can
// serve every CVXCmdCtrl. A value that differs between controls must be reached through an
// accessor and cannot be stored in the table.
const vx::DispatchTable& CVXCmdCtrl::GetDispatchMap() const {
    // Built on the first call and reused by later ones; the language guarantees a single
    // initialisation even when two threads arrive together. Being local, it also does not depend
    // on the order in which globals of other source files are constructed.
    static const vx::DispatchTable table = BuildTable();
    // The caller gets a reference to the static object, which stays valid until the program's
    // statics are destroyed, so it may be kept but not freed.
    return table;
}
