// The mouse pointer over the button: a standard pointer or MouseIcon in run mode over the
// client area, the platform's choice everywhere else.
#include <cstdint>

#include "control/control.h"
#include "interaction/pointer_table.h"
#include "interaction/shared_state.h"
#include "window/cursor.h"
#include "window/message.h"

namespace {

HCURSOR MouseIconCursor(const CPictureHolder& icon) {
    OLE_HANDLE handle = 0;
    if (!icon.m_pPict || FAILED(icon.m_pPict->get_Handle(&handle))) return nullptr;
    return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(handle));
}

}  // namespace

BOOL CVXCmdCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (!AmbientUserMode() || nMousePointer == 0 || window != this || hitTest != HTCLIENT)
        return COleControl::OnSetCursor(window, hitTest, message);
    HCURSOR cursor = nullptr;
    if (LPCSTR id = interaction::StandardPointerId(nMousePointer)) {
        cursor = LoadCursorA(nullptr, id);
        if (!cursor) cursor = LoadCursorA(nullptr, IDC_ARROW);
    } else {
        cursor = MouseIconCursor(picMouseIcon);
    }
    // Without a pointer the default handling does not run either: the shape stays as it was.
    if (!cursor) return FALSE;
    SetCursor(cursor);
    return TRUE;
}

void CVXCmdCtrl::RefreshPointer() {
    POINT screen{};
    GetCursorPos(&screen);
    if (!IsWindow(m_hWnd)) return;
    const auto position = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    const LRESULT hitTest = ::SendMessageA(m_hWnd, WM_NCHITTEST, 0, position);
    const auto setCursor = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(hitTest), static_cast<WORD>(WM_MOUSEMOVE)));
    ::SendMessageA(m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), setCursor);
}

void CVXCmdCtrl::ResetPointerOnce() {
    if (interaction::nArrowShown != 0) return;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    ++interaction::nArrowShown;
}
