// Bevel, border, caption placement, picture sizing, chisel, style and appearance: the
// properties that shape the face.
#include <bit>
#include <cstdint>

#include "VXCmdLib.h"
#include "control/control.h"
#include "control/property_errors.h"
#include "ole/dispids.h"

namespace dispid = VXCmdLib::_DVXCmd;

namespace {

bool InRange(SHORT value, SHORT low, SHORT high) { return value >= low && value <= high; }
// Border and RoundedCorners take 0 and 1, and the VARIANT_BOOL true, -1.
bool IsBooleanLike(BOOL value) { return value == 0 || value == 1 || value == -1; }

}  // namespace

SHORT CVXCmdCtrl::GetBevelWidth() { return nBevelWidth; }

void CVXCmdCtrl::SetBevelWidth(SHORT width) {
    if (!InRange(width, 0, 10)) ThrowPropertyError(*this, PropertyError::BevelWidth);
    nBevelWidth = width;
    PropertyChanged(dispid::BevelWidth, Relayout::yes);
}

SHORT CVXCmdCtrl::GetBorderStyle() { return nBorderStyle; }

void CVXCmdCtrl::SetBorderStyle(SHORT style) {
    if (!InRange(style, 0, 2)) ThrowPropertyError(*this, PropertyError::BorderStyle);
    nBorderStyle = style;
    PropertyChanged(DISPID_BORDERSTYLE, Relayout::yes);
}

BOOL CVXCmdCtrl::GetBorder() {
    if (!AmbientUserMode()) GetNotSupported();
    return nBorderStyle != 0;
}

void CVXCmdCtrl::SetBorder(BOOL border) {
    if (!IsBooleanLike(border)) ThrowPropertyError(*this, PropertyError::Border);
    // Turning the border on again gives rounded corners; an existing border keeps its corners.
    if (border == 0 && nBorderStyle != 0) nBorderStyle = 0;
    if (border != 0 && nBorderStyle == 0) nBorderStyle = 1;
    PropertyChanged(DISPID_BORDERSTYLE, Relayout::yes);
}

BOOL CVXCmdCtrl::GetRoundedCorners() {
    if (!AmbientUserMode()) GetNotSupported();
    return nBorderStyle == 1;
}

void CVXCmdCtrl::SetRoundedCorners(BOOL rounded) {
    if (!IsBooleanLike(rounded)) ThrowPropertyError(*this, PropertyError::RoundedCorners);
    // Without a border the value is not kept anywhere.
    if (nBorderStyle != 0) nBorderStyle = rounded != 0 ? 1 : 2;
    // The corners never move the picture or the caption: the layout only asks for a border.
    PropertyChanged(DISPID_BORDERSTYLE, Relayout::no);
}

SHORT CVXCmdCtrl::GetCaptionPosition() { return nCaptionPosition; }

void CVXCmdCtrl::SetCaptionPosition(SHORT position) {
    // 4 (overlaid) is accepted although the message names only 0 to 3.
    if (!InRange(position, 0, 4)) ThrowPropertyError(*this, PropertyError::CaptionPosition);
    nCaptionPosition = position;
    PropertyChanged(dispid::CaptionPosition, Relayout::yes);
}

FLOAT CVXCmdCtrl::GetZoomFactor() { return fZoomFactor; }

void CVXCmdCtrl::SetZoomFactor(FLOAT zoom) {
    // Tested on the bit pattern: every value with the sign bit set is refused except -0.
    const auto bits = std::bit_cast<std::uint32_t>(zoom);
    if ((bits & 0x80000000u) != 0 && bits != 0x80000000u) ThrowPropertyError(*this, PropertyError::ZoomFactor);
    fZoomFactor = zoom;
    SetModifiedFlag(TRUE);
    // A picture sized to the button ignores the zoom.
    if (!bSizePicture) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::ZoomFactor);
}

BOOL CVXCmdCtrl::GetSizePicture() { return bSizePicture; }

void CVXCmdCtrl::SetSizePicture(BOOL size) {
    if (size != 0 && size != 1) ThrowPropertyError(*this, PropertyError::SizePicture);
    bSizePicture = size;
    PropertyChanged(dispid::SizePicture, Relayout::yes);
}

SHORT CVXCmdCtrl::GetMultiLine() { return nMultiLine; }

void CVXCmdCtrl::SetMultiLine(SHORT multiLine) {
    if (!InRange(multiLine, 0, 3)) ThrowPropertyError(*this, PropertyError::MultiLine);
    nMultiLine = multiLine;
    PropertyChanged(dispid::MultiLine, Relayout::yes);
}

SHORT CVXCmdCtrl::GetChiselText() { return nChiselText; }

void CVXCmdCtrl::SetChiselText(SHORT chisel) {
    if (!InRange(chisel, 0, 2)) ThrowPropertyError(*this, PropertyError::ChiselText);
    nChiselText = chisel;
    PropertyChanged(dispid::ChiselText, Relayout::no);
}

void CVXCmdCtrl::OnStyleChanged() { PropertyChanged(dispid::Style, Relayout::yes); }

SHORT CVXCmdCtrl::GetAppearance() { return nAppearance; }

void CVXCmdCtrl::SetAppearance(SHORT appearance) {
    if (!InRange(appearance, 0, 1)) ThrowPropertyError(*this, PropertyError::Appearance);
    nAppearance = appearance;
    // Nothing draws differently, so no repaint; the notification comes before the flag.
    BoundPropertyChanged(dispid::Appearance);
    SetModifiedFlag(TRUE);
}

LONG CVXCmdCtrl::GetHdnHeight() {
    int height = 0;
    GetControlSize(nullptr, &height);
    return height;
}

void CVXCmdCtrl::SetHdnHeight(LONG) { SetNotSupported(); }

LONG CVXCmdCtrl::GetHdnWidth() {
    int width = 0;
    GetControlSize(&width, nullptr);
    return width;
}

void CVXCmdCtrl::SetHdnWidth(LONG) { SetNotSupported(); }
