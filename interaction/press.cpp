// The left, middle and right mouse buttons: the press look, the drag out and back in, the
// release that clicks, and the stock MouseDown/MouseUp bookkeeping.
//
// The press of the left button (Space and Enter behave as the press and the release without
// the pointer tests; "inside" is inside the client rectangle):
//
//   from            trigger                          condition         effect                                  to
//   idle            left down, double click,         enabled, UI not   tracking; non-toggle or toggle up:      pressed inside
//                   Space/Enter down                 dead (mouse only) down + redraw; toggle down: up, no redraw
//   pressed inside  move, capture, left flag         outside           not tracking; toggle: flip, else up;    pressed outside
//                                                                      redraw
//   pressed outside move, capture, left flag         inside            tracking; toggle: flip, else down;      pressed inside
//                                                                      redraw
//   pressed inside  left up                          enabled, UI alive release capture (run mode); not         idle
//                                                                      tracking; non-toggle: up; redraw; click
//                                                                      when the point is inside
//   pressed outside left up                          enabled, UI alive release capture (run mode); no click    idle
//   pressed inside  Space/Enter up                   enabled           not tracking; non-toggle: up; redraw;   idle
//                                                                      click
//   pressed inside  cancel mode                      enabled, UI alive release capture (run mode); not         idle
//                                                                      tracking; non-toggle: up; redraw
//   pressed outside cancel mode                      enabled, UI alive release capture (run mode)              idle
#include "control/control.h"
#include "gdi/rect.h"
#include "window/capture_focus.h"
#include "window/message.h"

namespace {

bool KeyIsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

void CVXCmdCtrl::Redraw() {
    RecalcLayout();
    InvalidateControl();
}

bool CVXCmdCtrl::InputRefused() { return AmbientUIDead() || !bEnabled; }

bool CVXCmdCtrl::InsideClient(POINT point) const {
    RECT client{};
    GetClientRect(&client);
    return PtInRect(&client, point) != FALSE;
}

SHORT CVXCmdCtrl::ShiftState() {
    return static_cast<SHORT>((KeyIsDown(VK_SHIFT) ? 1 : 0) | (KeyIsDown(VK_CONTROL) ? 2 : 0) |
                              (KeyIsDown(VK_MENU) ? 4 : 0));
}

void CVXCmdCtrl::PressFace() {
    bTracking = TRUE;
    if (bToggle && nButtonState == 0) {
        // A down toggle keeps its down face while the press lasts.
        nButtonState = 1;
    } else {
        nButtonState = 0;
        Redraw();
    }
}

void CVXCmdCtrl::BeginPress() {
    if (InputRefused()) return;
    if (AmbientUserMode()) {
        if (bMouseFocus) SetFocus();
        SetCapture();
    }
    PressFace();
}

bool CVXCmdCtrl::StockButtonDown(USHORT button, POINT point) {
    const HWND window = m_hWnd;
    SetFocus();
    SetCapture();
    m_nHeldButtons |= button;
    if (bEnabled) {
        FireMouseDown(button, ShiftState(), point.x, point.y);
        if (m_hWnd != window) return false;
    }
    m_nDblClkButtons &= ~button;
    return true;
}

bool CVXCmdCtrl::StockButtonUp(USHORT button, POINT point) {
    if (m_nHeldButtons == 0) return true;
    const HWND window = m_hWnd;
    m_nHeldButtons &= ~button;
    if (m_nHeldButtons == 0) ReleaseCapture();
    if ((m_nDblClkButtons & button) == 0 && InsideClient(point)) {
        OnClick(button);
        if (m_hWnd != window) return false;
    }
    if (bEnabled) {
        FireMouseUp(button, ShiftState(), point.x, point.y);
        if (m_hWnd != window) return false;
    }
    m_nDblClkButtons &= ~button;
    return true;
}

void CVXCmdCtrl::FinishPendingUIActivation() {
    if (!IsInPlaceActive() || IsUIActive() || !m_bPendingUIActivation) return;
    const HWND focus = ::GetFocus();
    if (focus != m_hWnd && !IsChild(m_hWnd, focus)) return;
    m_bPendingUIActivation = FALSE;
    OnActivateInPlace(TRUE, nullptr);
}

void CVXCmdCtrl::OnLButtonDown(UINT, POINT point) {
    if (nHoverState != 0) HideTip();
    BeginPress();
    if (KeyIsDown(VK_LBUTTON) && !StockButtonDown(LEFT_BUTTON, point)) return;
    Default();
}

void CVXCmdCtrl::OnLButtonDblClk(UINT flags, POINT point) {
    // The tooltip stays: only the first press of a double click hides it.
    const HWND window = m_hWnd;
    BeginPress();
    if (bEnabled) {
        FireMouseDown(LEFT_BUTTON, ShiftState(), point.x, point.y);
        if (m_hWnd != window) return;
    }
    COleControl::OnLButtonDblClk(flags, point);
}

void CVXCmdCtrl::OnLButtonUp(UINT, POINT point) {
    if (!InputRefused()) {
        if (AmbientUserMode()) ReleaseCapture();
        if (bTracking) {
            bTracking = FALSE;
            if (!bToggle) nButtonState = 1;
            Redraw();
        }
    }
    if (!StockButtonUp(LEFT_BUTTON, point)) return;
    Default();
    FinishPendingUIActivation();
}

void CVXCmdCtrl::OtherButtonDown(USHORT button, int virtualKey, POINT point) {
    if (nHoverState != 0) HideTip();
    if (KeyIsDown(virtualKey) && !StockButtonDown(button, point)) return;
    Default();
}

void CVXCmdCtrl::OtherButtonUp(USHORT button, POINT point) {
    if (!StockButtonUp(button, point)) return;
    Default();
    FinishPendingUIActivation();
}

bool CVXCmdCtrl::OtherButtonDblClk(USHORT button, POINT point) {
    if (!bEnabled) return true;
    const HWND window = m_hWnd;
    FireMouseDown(button, ShiftState(), point.x, point.y);
    return m_hWnd == window;
}

void CVXCmdCtrl::OnRButtonDown(UINT, POINT point) { OtherButtonDown(RIGHT_BUTTON, VK_RBUTTON, point); }
void CVXCmdCtrl::OnMButtonDown(UINT, POINT point) { OtherButtonDown(MIDDLE_BUTTON, VK_MBUTTON, point); }
void CVXCmdCtrl::OnRButtonUp(UINT, POINT point) { OtherButtonUp(RIGHT_BUTTON, point); }
void CVXCmdCtrl::OnMButtonUp(UINT, POINT point) { OtherButtonUp(MIDDLE_BUTTON, point); }

void CVXCmdCtrl::OnRButtonDblClk(UINT flags, POINT point) {
    if (OtherButtonDblClk(RIGHT_BUTTON, point)) COleControl::OnRButtonDblClk(flags, point);
}

void CVXCmdCtrl::OnMButtonDblClk(UINT flags, POINT point) {
    if (OtherButtonDblClk(MIDDLE_BUTTON, point)) COleControl::OnMButtonDblClk(flags, point);
}

void CVXCmdCtrl::OnMouseMove(UINT flags, POINT point) {
    HoverStep(point);
    if (InputRefused()) return;
    ResetPointerOnce();
    if (::GetCapture() == m_hWnd && (flags & MK_LBUTTON)) {
        // Press tracking; the held left button fires no MouseMove, inside or out.
        const bool inside = InsideClient(point);
        if (bTracking && !inside) {
            bTracking = FALSE;
            nButtonState = bToggle ? static_cast<SHORT>(nButtonState == 0 ? 1 : 0) : SHORT{1};
            Redraw();
        } else if (!bTracking && inside) {
            bTracking = TRUE;
            nButtonState = bToggle ? static_cast<SHORT>(nButtonState == 0 ? 1 : 0) : SHORT{0};
            Redraw();
        }
        return;
    }
    COleControl::OnMouseMove(flags, point);
}

void CVXCmdCtrl::OnCancelMode() {
    COleControl::OnCancelMode();
    if (nHoverState != 0) HideTip();
    if (InputRefused()) return;
    if (AmbientUserMode()) ReleaseCapture();
    if (bTracking) {
        bTracking = FALSE;
        if (!bToggle) nButtonState = 1;
        Redraw();
    }
}
