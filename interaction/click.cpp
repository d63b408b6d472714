// A completed click: the single path taken by mouse and key releases, the mnemonic, the Value
// setter and the stock DoClick method.
#include "control/control.h"

void CVXCmdCtrl::OnClick(USHORT button) {
    // Only the left button clicks; the stock DoClick passes it.
    if (button == LEFT_BUTTON) PerformClick();
}

void CVXCmdCtrl::PerformClick() {
    if (AmbientUIDead() || !bEnabled) return;
    if (nDataMethod == 0) {
        FireClick();
        return;
    }
    // The user is asked first; a non-zero Cancel stops the click and the record action.
    // A handler that destroys the control's window ends the click there.
    const HWND window = m_hWnd;
    SHORT cancel = 0;
    FireQueryMethod(&cancel);
    if (cancel != 0 || m_hWnd != window) return;
    FireClick();
    if (m_hWnd != window) return;
    PerformRecordAction();
}
