// The container's questions and notices: the control information with the caption's
// mnemonic, the mnemonic itself, and ambient property changes.
#include "control/control.h"
#include "interaction/mnemonic.h"
#include "ole/dispids.h"

namespace {

// The record's published size (four fields of a 32-bit system).
constexpr ULONG kControlInfoSize = 16;

}  // namespace

void CVXCmdCtrl::OnGetControlInfo(CONTROLINFO* info) {
    ACCEL entry = interaction::MnemonicAccelerator(InternalGetText());
    HACCEL table = CreateAcceleratorTableA(&entry, 1);
    if (!table) {
        COleControl::OnGetControlInfo(info);
        return;
    }
    accelMnemonic.Reset(table);
    info->cb = kControlInfoSize;
    info->hAccel = table;
    info->cAccel = 1;
    info->dwFlags = 0;
}

void CVXCmdCtrl::OnMnemonic(const MSG* msg) {
    // A click without the press look: the face does not move and a toggle keeps its state.
    PerformClick();
    COleControl::OnMnemonic(msg);
}

void CVXCmdCtrl::OnAmbientPropertyChange(DISPID id) {
    switch (id) {
    case DISPID_AMBIENT_USERMODE:
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_UNKNOWN:
        Redraw();
        break;
    case DISPID_AMBIENT_DISPLAYASDEFAULT:
        InvalidateControl();
        break;
    default:
        break;
    }
    COleControl::OnAmbientPropertyChange(id);
}
