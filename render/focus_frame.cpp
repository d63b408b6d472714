#include "control/control.h"
#include "ole/dispids.h"
#include "window/capture_focus.h"

BOOL CVXCmdCtrl::AmbientDisplayAsDefault() {
    BOOL value = FALSE;
    GetAmbientProperty(DISPID_AMBIENT_DISPLAYASDEFAULT, VT_BOOL, &value);
    return value;
}

bool CVXCmdCtrl::FocusFrameWanted() {
    return nStyle != 1 && bEnabled && bMouseFocus && (HasFocus() || AmbientDisplayAsDefault());
}

// Only a control with its own window can hold the keyboard focus.
bool CVXCmdCtrl::HasFocus() { return m_hWnd != nullptr && ::GetFocus() == m_hWnd; }
