// The internal state the button shows test containers.
#include "control/control.h"

// Copies the owner's button, hover, enable, modified and layout state into the caller's structure;
// a null pointer returns E_POINTER before anything is read.
HRESULT CVXCmdCtrl::InspectPart::GetState(VXCONTROLSTATE* state) {
    if (!state) return E_POINTER;
    const CVXCmdCtrl& c = *owner;
    *state = VXCONTROLSTATE{c.nButtonState, c.bTracking,        c.nHoverState,      c.bEnabled,
                            c.bEnableRequested, c.bEnableAllowed, c.bCanMove,       c.bOwnPicDisabled,
                            c.IsModified(),  c.rPic,             c.rText};
    return S_OK;
}
