/*
 * Turns a host's mouse and keyboard input into window messages. Each sender first writes the held
 * keys into the table GetKeyState reads, and the mouse senders also place the cursor, so a
 * procedure sees matching state while it runs. SendMessageA then calls the procedure directly, so
 * nothing here waits in the posted queue. The state is not restored afterwards; it stands until
 * the next call changes it.
 */
#include "window/input.h"

#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/window.h"

namespace vx {
namespace {

// x goes in the low word and y in the high word. Narrowing through SHORT keeps negative
// coordinates as two's complement: (-5, 10) packs to 0x000AFFFB.
LPARAM PointParam(POINT point) {
    return MAKELONG(static_cast<WORD>(static_cast<SHORT>(point.x)), static_cast<WORD>(static_cast<SHORT>(point.y)));
}

bool IsKeyRelease(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }

}  // namespace

void SetHeldKeys(InputKeys held) {
    SetKeyDown(VK_LBUTTON, held & kLeftButton);
    SetKeyDown(VK_RBUTTON, held & kRightButton);
    SetKeyDown(VK_MBUTTON, held & kMiddleButton);
    SetKeyDown(VK_SHIFT, held & kShiftKey);
    SetKeyDown(VK_CONTROL, held & kControlKey);
    SetKeyDown(VK_MENU, held & kAltKey);
}

WPARAM MouseKeyFlags(InputKeys held) {
    WPARAM flags = 0;
    if (held & kLeftButton) flags |= MK_LBUTTON;
    if (held & kRightButton) flags |= MK_RBUTTON;
    if (held & kMiddleButton) flags |= MK_MBUTTON;
    if (held & kShiftKey) flags |= MK_SHIFT;
    if (held & kControlKey) flags |= MK_CONTROL;
    return flags;
}

LRESULT SendMouseMessage(HWND window, UINT message, POINT client, InputKeys held) {
    POINT screen = client;
    // A window whose point cannot be converted ends the call before the cursor or the key state
    // changes.
    if (!ClientToScreen(window, &screen)) return 0;
    SetCursorPos(screen.x, screen.y);
    SetHeldKeys(held);
    return SendMessageA(window, message, MouseKeyFlags(held), PointParam(client));
}

LRESULT SendMouseWheel(HWND window, POINT screen, int delta, InputKeys held) {
    SetCursorPos(screen.x, screen.y);
    SetHeldKeys(held);
    // Going through DWORD stops a negative turn from sign-extending into a 64-bit WPARAM: -120
    // with Shift held gives 0xFF880004.
    const auto wParam = static_cast<WPARAM>(
        static_cast<DWORD>(MAKELONG(static_cast<WORD>(MouseKeyFlags(held)), static_cast<WORD>(static_cast<SHORT>(delta)))));
    return SendMessageA(window, WM_MOUSEWHEEL, wParam, PointParam(screen));
}

LRESULT SendKeyMessage(HWND window, UINT message, int virtualKey, bool repeat, InputKeys held) {
    SetHeldKeys(held);
    bool release = IsKeyRelease(message);
    // Shift, Control and Alt were already set from `held`, which has the last word on them. Other
    // keys follow the message itself.
    if (virtualKey != VK_SHIFT && virtualKey != VK_CONTROL && virtualKey != VK_MENU) SetKeyDown(virtualKey, !release);
    DWORD lParam = 1;
    // A repeated press gives 0x40000001, and a release with Alt held gives 0xE0000001.
    if (repeat || release) lParam |= 1u << 30;
    if (release) lParam |= 1u << 31;
    if (held & kAltKey) lParam |= 1u << 29;
    LRESULT result = SendMessageA(window, message, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(lParam));
    return result;
}

LRESULT SendCharMessage(HWND window, UINT message, BYTE character, InputKeys held) {
    SetHeldKeys(held);
    DWORD lParam = 1;
    if (held & kAltKey) lParam |= 1u << 29;
    return SendMessageA(window, message, character, static_cast<LPARAM>(lParam));
}

HWND MovePointer(POINT screen, InputKeys held) {
    SetCursorPos(screen.x, screen.y);
    SetHeldKeys(held);
    HWND capture = GetCapture();
    HWND target = capture ? capture : WindowFromPoint(screen);
    if (!target) return nullptr;
    // A capturing window is not hit-tested, so it gets WM_MOUSEMOVE even when the pointer is
    // outside it, and its client coordinates may then be negative.
    LRESULT hit = HTCLIENT;
    if (!capture) {
        hit = SendMessageA(target, WM_NCHITTEST, 0, PointParam(screen));
        SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                     MAKELONG(static_cast<WORD>(hit), static_cast<WORD>(WM_MOUSEMOVE)));
    }
    if (hit == HTCLIENT) {
        POINT client = screen;
        ScreenToClient(target, &client);
        SendMessageA(target, WM_MOUSEMOVE, MouseKeyFlags(held), PointParam(client));
    } else {
        // The non-client move carries the hit code in place of the key flags, and the point stays
        // in screen coordinates.
        SendMessageA(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), PointParam(screen));
    }
    return target;
}

}  // namespace vx
