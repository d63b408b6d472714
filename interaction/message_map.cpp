// The button's window messages, in the order the control lists them, and the stock events it
// publishes.
#include "control/control.h"

const vx::MessageMap* CVXCmdCtrl::GetMessageMap() const {
    static constexpr vx::MessageMapEntry entries[] = {
        vx::MapMessage<WM_LBUTTONDBLCLK, &CVXCmdCtrl::OnLButtonDblClk>(),
        vx::MapMessage<WM_LBUTTONDOWN, &CVXCmdCtrl::OnLButtonDown>(),
        vx::MapMessage<WM_LBUTTONUP, &CVXCmdCtrl::OnLButtonUp>(),
        vx::MapMessage<WM_MOUSEMOVE, &CVXCmdCtrl::OnMouseMove>(),
        vx::MapMessage<WM_KEYDOWN, &CVXCmdCtrl::OnKeyDown>(),
        vx::MapMessage<WM_KEYUP, &CVXCmdCtrl::OnKeyUp>(),
        vx::MapMessage<WM_KILLFOCUS, &CVXCmdCtrl::OnKillFocus>(),
        vx::MapMessage<WM_SETFOCUS, &CVXCmdCtrl::OnSetFocus>(),
        vx::MapMessage<WM_CREATE, &CVXCmdCtrl::OnCreate>(),
        vx::MapMessage<WM_TIMER, &CVXCmdCtrl::OnTimer>(),
        vx::MapMessage<WM_SETCURSOR, &CVXCmdCtrl::OnSetCursor>(),
        vx::MapMessage<WM_SYSCOLORCHANGE, &CVXCmdCtrl::OnSysColorChange>(),
        vx::MapMessage<WM_ERASEBKGND, &CVXCmdCtrl::OnEraseBkgnd>(),
        vx::MapMessage<WM_CANCELMODE, &CVXCmdCtrl::OnCancelMode>(),
        vx::MapMessage<WM_ACTIVATE, &CVXCmdCtrl::OnActivate>(),
        vx::MapMessage<WM_SYSKEYDOWN, &CVXCmdCtrl::OnSysKeyDown>(),
        vx::MapMessage<WM_MBUTTONDOWN, &CVXCmdCtrl::OnMButtonDown>(),
        vx::MapMessage<WM_RBUTTONDOWN, &CVXCmdCtrl::OnRButtonDown>(),
        vx::MapMessage<WM_MBUTTONUP, &CVXCmdCtrl::OnMButtonUp>(),
        vx::MapMessage<WM_RBUTTONUP, &CVXCmdCtrl::OnRButtonUp>(),
        vx::MapMessage<WM_MBUTTONDBLCLK, &CVXCmdCtrl::OnMButtonDblClk>(),
        vx::MapMessage<WM_RBUTTONDBLCLK, &CVXCmdCtrl::OnRButtonDblClk>(),
        vx::MapMessage<WM_WINDOWPOSCHANGED, &CVXCmdCtrl::OnWindowPosChanged>(),
        vx::MapMessage<WM_PALETTECHANGED, &CVXCmdCtrl::OnPaletteChanged>(),
        vx::MapMessage<WM_QUERYNEWPALETTE, &CVXCmdCtrl::OnQueryNewPalette>(),
    };
    static const vx::MessageMap map{COleControl::GetThisMessageMap(), entries};
    return &map;
}

DWORD CVXCmdCtrl::GetStockEventMask() const {
    // No DblClick: a double click is a second press, so nothing marks a press as a double click.
    return STOCKEVENTS_ALL & ~STOCKEVENT_DBLCLICK;
}
