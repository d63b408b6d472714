// The bevel, border, chisel and disabled-caption colours, and ColorSource, which resets them.
#include "VXCmdLib.h"
#include "control/control.h"
#include "control/property_errors.h"

namespace dispid = VXCmdLib::_DVXCmd;

OLE_COLOR CVXCmdCtrl::GetLightColor() { return clrLight; }

void CVXCmdCtrl::SetLightColor(OLE_COLOR color) {
    clrLight = color;
    PropertyChanged(dispid::LightColor, Relayout::no);
}

OLE_COLOR CVXCmdCtrl::GetShadeColor() { return clrShade; }

void CVXCmdCtrl::SetShadeColor(OLE_COLOR color) {
    clrShade = color;
    PropertyChanged(dispid::ShadeColor, Relayout::no);
}

OLE_COLOR CVXCmdCtrl::GetBorderColor() { return clrBorder; }

void CVXCmdCtrl::SetBorderColor(OLE_COLOR color) {
    clrBorder = color;
    PropertyChanged(dispid::BorderColor, Relayout::no);
}

OLE_COLOR CVXCmdCtrl::GetChiselColor() { return clrChisel; }

void CVXCmdCtrl::SetChiselColor(OLE_COLOR color) {
    clrChisel = color;
    SetModifiedFlag(TRUE);
    // The chisel colour shows only on a chiseled caption.
    if (nChiselText != 0) InvalidateControl();
    BoundPropertyChanged(dispid::ChiselColor);
}

OLE_COLOR CVXCmdCtrl::GetDisabledColor() { return clrDisabled; }

void CVXCmdCtrl::SetDisabledColor(OLE_COLOR color) {
    clrDisabled = color;
    SetModifiedFlag(TRUE);
    // The disabled caption colour shows only on a disabled button.
    if (!bEnabled) InvalidateControl();
    BoundPropertyChanged(dispid::DisabledColor);
}

SHORT CVXCmdCtrl::GetColorSource() {
    if (!AmbientUserMode()) GetNotSupported();
    return 0;
}

void CVXCmdCtrl::SetColorSource(SHORT source) {
    if (source != 0 && source != 1) ThrowPropertyError(*this, PropertyError::ColorSource);
    // Not stored: 1 resets the colours, 0 leaves them as they are.
    if (source == 1) UseSystemColors();
    SetModifiedFlag(TRUE);
    InvalidateControl();
    BoundPropertyChanged(dispid::ColorSource);
}
