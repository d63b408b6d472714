// Space and Enter press and release the button; every other key only reaches the stock key
// events. Auto-repeated key-downs run the press again, so a held Space alternates a toggle.
#include "control/control.h"

namespace {

bool IsActivationKey(UINT key) { return key == VK_SPACE || key == VK_RETURN; }

}  // namespace

void CVXCmdCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (nHoverState != 0) HideTip();
    // The UI-dead ambient is left to PerformClick: the press look still happens.
    if (bEnabled && IsActivationKey(key)) PressFace();
    COleControl::OnKeyDown(key, repeat, flags);
}

void CVXCmdCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (bEnabled && bTracking) {
        // Another key's release ends the press too, leaving the face as it is.
        bTracking = FALSE;
        if (IsActivationKey(key)) {
            if (!bToggle) nButtonState = 1;
            Redraw();
            PerformClick();
        }
    }
    COleControl::OnKeyUp(key, repeat, flags);
}

void CVXCmdCtrl::OnSysKeyDown(UINT key, UINT repeat, UINT flags) {
    if (nHoverState != 0) HideTip();
    COleControl::OnSysKeyDown(key, repeat, flags);
}
