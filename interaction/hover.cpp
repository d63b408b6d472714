// Hover tracking: a button with a ToolTip captures the mouse when the pointer arrives, so that
// it also sees the pointer leave, and opens its tip when the delay runs out.
//
//   from    trigger                                     condition                   to
//   0       mouse move                                  text, nobody has capture    1 (capture, timer)
//   1       timer                                       pointer inside              2 (tip shown)
//   1       timer                                       pointer outside             1 (timer stopped)
//   1 or 2  move outside, button or key down, cancel    always                      0 (HideTip)
//           mode, deactivation, ToolTip assigned
#include "control/control.h"
#include "gdi/rect.h"
#include "interaction/hover_delay.h"
#include "interaction/tip_window.h"
#include "system/crt.h"
#include "window/capture_focus.h"
#include "window/cursor.h"

namespace {

constexpr UINT_PTR kTipTimer = 1;

}  // namespace

void CVXCmdCtrl::HoverStep(POINT point) {
    if (nHoverState == 0 && !strToolTip.empty() && ::GetCapture() == nullptr) {
        SetCapture();
        SetTimer(kTipTimer, interaction::HoverDelay(crt::time(nullptr)));
        nHoverState = 1;
    } else if (!InsideClient(point)) {
        // Points outside arrive only while this button holds the capture (hover or press).
        if (nHoverState != 0) HideTip();
        interaction::LastLeaveTime = crt::time(nullptr);
    }
}

void CVXCmdCtrl::OnTimer(UINT_PTR) {
    // One timer only: the tip delay.
    KillTimer(kTipTimer);
    ShowTip();
    Default();
}

void CVXCmdCtrl::ShowTip() {
    POINT screen{};
    GetCursorPos(&screen);
    POINT client = screen;
    ScreenToClient(&client);
    // Outside, the hover stays at 1 with the capture held: the next move outside hides it.
    if (!InsideClient(client)) return;
    pToolTipWnd.reset();
    pToolTipWnd = std::make_unique<CVXTipWnd>(m_hWnd, strToolTip.c_str(), screen.x, screen.y);
    nHoverState = 2;
}

void CVXCmdCtrl::HideTip() {
    if (pToolTipWnd)
        pToolTipWnd.reset();
    else if (nHoverState == 1)
        KillTimer(kTipTimer);
    ReleaseCapture();
    nHoverState = 0;
}
