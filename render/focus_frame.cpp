#include "control/control.h"
#include "ole/dispids.h"

BOOL CVXCmdCtrl::AmbientDisplayAsDefault() {
    BOOL value = FALSE;
    GetAmbientProperty(DISPID_AMBIENT_DISPLAYASDEFAULT, VT_BOOL, &value);
    return value;
}

bool CVXCmdCtrl::FocusFrameWanted() {
    return nStyle != 1 && bEnabled && bMouseFocus && (HasFocus() || AmbientDisplayAsDefault());
}

// Only a control with its own window can hold the keyboard focus. The platform has no window
// layer yet, so no control has a window and none has the focus; this becomes the comparison
// with the system's focus window when windows exist.
bool CVXCmdCtrl::HasFocus() { return false; }
