// A completed click: the single path taken by mouse and key releases, the mnemonic, the Value
// setter and the stock DoClick method.
#include "control/control.h"

void CVXCmdCtrl::OnClick(USHORT button) {
    // Only the left button clicks; the stock DoClick passes it.
    if (button == LEFT_BUTTON) PerformClick();
}

void CVXCmdCtrl::PerformClick() {
    if (AmbientUIDead() || !bEnabled) return;
    // A handler may destroy the button in its container and let go of it. The click goes on
    // all the same (the user asked for the record action and was not refused), so the object
    // is held until the click is over.
    const ComPtr<IUnknown> keepAlive(GetControllingUnknown());
    if (nDataMethod == 0) {
        FireClick();
        return;
    }
    // The user is asked first; only a non-zero Cancel stops the click and the record action.
    SHORT cancel = 0;
    FireQueryMethod(&cancel);
    if (cancel != 0) return;
    FireClick();
    PerformRecordAction();
}
