// What the window itself is told: creation, focus, system colours, activation and moves.
#include "control/control.h"

int CVXCmdCtrl::OnCreate(LPCREATESTRUCTA create) {
    if (COleControl::OnCreate(create) == -1) return -1;
    nHoverState = 0;
    return 0;
}

void CVXCmdCtrl::OnSetFocus(CWnd* oldWindow) {
    COleControl::OnSetFocus(oldWindow);
    // The focus cue follows the focus; no layout.
    InvalidateControl();
}

void CVXCmdCtrl::OnKillFocus(CWnd* newWindow) {
    COleControl::OnKillFocus(newWindow);
    InvalidateControl();
}

void CVXCmdCtrl::OnSysColorChange() {
    CWnd::OnSysColorChange();
    // The face looks its system colours up again when it is painted.
    InvalidateControl();
}

void CVXCmdCtrl::OnActivate(UINT state, CWnd*, BOOL) {
    Default();
    if (state == WA_INACTIVE && nHoverState != 0) HideTip();
}

void CVXCmdCtrl::OnWindowPosChanged(WINDOWPOS*) {
    // Default processing only: the class library's own handling of a move is not wanted.
    Default();
}
