// ButtonState, Toggle, Value and MouseFocus: how the button behaves under clicks.
#include "VXCmdLib.h"
#include "control/control.h"
#include "control/property_errors.h"

namespace dispid = VXCmdLib::_DVXCmd;

SHORT CVXCmdCtrl::GetButtonState() { return nButtonState; }

void CVXCmdCtrl::SetButtonState(SHORT state) {
    if (state != 0 && state != 1) ThrowPropertyError(*this, PropertyError::ButtonState);
    nButtonState = state;
    // Only a toggle button keeps its state in the saved form.
    if (bToggle) SetModifiedFlag(TRUE);
    RecalcLayout();
    InvalidateControl();
    BoundPropertyChanged(dispid::ButtonState);
}

BOOL CVXCmdCtrl::GetToggle() { return bToggle; }

void CVXCmdCtrl::SetToggle(BOOL toggle) {
    if (toggle != 0 && toggle != 1) ThrowPropertyError(*this, PropertyError::Toggle);
    const BOOL previous = bToggle;
    bToggle = toggle;
    SetModifiedFlag(TRUE);
    // Turning Toggle off releases a button that was held down.
    if (previous == 1 && toggle == 0 && nButtonState == 0) {
        nButtonState = 1;
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::Toggle);
}

BOOL CVXCmdCtrl::GetValue() {
    if (!AmbientUserMode()) GetNotSupported();
    return nButtonState != 0;
}

void CVXCmdCtrl::SetValue(BOOL) {
    PerformClick();
    // A toggle button flips whether or not the click happened; the saved form is not marked.
    if (bToggle) {
        nButtonState = nButtonState == 0 ? 1 : 0;
        RecalcLayout();
        InvalidateControl();
        BoundPropertyChanged(dispid::Value);
    }
}

BOOL CVXCmdCtrl::GetMouseFocus() { return bMouseFocus; }

void CVXCmdCtrl::SetMouseFocus(BOOL focus) {
    if (focus != 0 && focus != 1) ThrowPropertyError(*this, PropertyError::MouseFocus);
    bMouseFocus = focus;
    PropertyChanged(dispid::MouseFocus, Relayout::no);
}
