/*
 * Keeps the posted-message queue and the key table, both single instances shared by all callers,
 * and routes messages to window procedures. A sent message calls the procedure at once, while a
 * posted one waits until PumpMessages or PeekMessageA takes it. Timers are asked for only when no
 * posted message matches, and painting comes after both. DefWindowProcA supplies the default
 * answers, and its helpers may send further messages, to the same window or to its parent, before
 * they return.
 */
#include "window/message.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>

#include "gdi/draw.h"
#include "gdi/rect.h"
#include "system/clock.h"
#include "window/cursor.h"
#include "window/paint.h"
#include "window/timer.h"
#include "window/window_object.h"

namespace vx {
namespace {

struct MessageQueue {
    std::deque<MSG> posted;
    static MessageQueue& Instance() {
        static MessageQueue queue;
        return queue;
    }
};

// Both arrays are indexed by virtual key, 0 to 255. The functions that index them reject other
// values first.
struct KeyState {
    std::array<bool, 256> down{};
    std::array<bool, 256> toggled{};
    static KeyState& Instance() {
        static KeyState state;
        return state;
    }
};

// The pair 0, 0 means no filter; otherwise both ends are included.
bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

// Searches from the front, so the oldest match wins even when messages that do not match stand
// before it. A null `window` matches everything, including messages posted to the thread; a
// non-null one passes over those.
bool TakePosted(MSG* msg, HWND window, UINT first, UINT last, bool remove) {
    auto& posted = MessageQueue::Instance().posted;
    auto it = std::find_if(posted.begin(), posted.end(), [&](const MSG& queued) {
        return (!window || queued.hwnd == window) && InRange(queued.message, first, last);
    });
    if (it == posted.end()) return false;
    *msg = *it;
    if (remove) posted.erase(it);
    return true;
}

// The SHORT casts bring back the sign, so a low word of 0xFFFB reads as -5 and not 65531.
POINT PointFromLParam(LPARAM lParam) {
    return POINT{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                 static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
}

// Tests the whole window rectangle before the client area, so a point inside the first but outside
// the second must lie on the border.
LRESULT HitTest(HWND window, LPARAM lParam) {
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return HTNOWHERE;
    POINT point = PointFromLParam(lParam);
    if (!PtInRect(&bounds, point)) return HTNOWHERE;
    RECT client;
    GetClientRect(window, &client);
    POINT inClient = point;
    ScreenToClient(window, &inClient);
    return PtInRect(&client, inClient) ? HTCLIENT : HTBORDER;
}

// The parent may claim the pointer first; over its client area a window shows its class
// cursor, elsewhere the arrow.
LRESULT SetCursorByDefault(HWND window, WPARAM wParam, LPARAM lParam) {
    auto object = FindWindowObject(window);
    if (!object) return FALSE;
    if (object->IsChildWindow() && SendMessageA(object->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // wParam names the window under the pointer. When a child has forwarded the message, the
    // parent's default handling sees the child's handle here and answers FALSE, which lets the
    // child go on to set its own cursor.
    if (reinterpret_cast<HWND>(wParam) != window) return FALSE;
    auto hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    if (hit == HTCLIENT) {
        // A class without a cursor leaves the current one in place and reports the message as not
        // handled.
        if (!object->windowClass->cursor) return FALSE;
        SetCursor(object->windowClass->cursor);
        return TRUE;
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return TRUE;
}

LRESULT EraseByDefault(HWND window, WPARAM wParam) {
    auto object = FindWindowObject(window);
    // The 0 tells the sender that the background was not erased.
    if (!object || !object->windowClass->background) return 0;
    RECT client;
    GetClientRect(window, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, object->windowClass->background);
    return 1;
}

void ReportPlacement(HWND window, const WINDOWPOS& position) {
    auto object = FindWindowObject(window);
    if (!object) return;
    // WM_MOVE reports the origin of the client area, not of the window: a left edge of 100 with a
    // border of 1 is sent as 101.
    if (!(position.flags & SWP_NOMOVE))
        SendMessageA(window, WM_MOVE, 0,
                     MAKELONG(static_cast<WORD>(object->rect.left + object->Border()),
                              static_cast<WORD>(object->rect.top + object->Border())));
    if (!(position.flags & SWP_NOSIZE)) {
        RECT client;
        GetClientRect(window, &client);
        // A client rectangle starts at (0, 0), so its right and bottom are the width and the
        // height.
        SendMessageA(window, WM_SIZE, 0, MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    }
}

}  // namespace

void DropQueuedMessages(HWND window) {
    std::erase_if(MessageQueue::Instance().posted, [window](const MSG& msg) { return msg.hwnd == window; });
}

BOOL PumpMessages() {
    for (;;) {
        MSG msg;
        // The || asks for a timer only when no posted message is left, so messages posted by a
        // handler run before the next due timer.
        while (TakePosted(&msg, nullptr, 0, 0, true) || TakeDueTimer(nullptr, Clock::Milliseconds(), &msg)) {
            // Returns at once, so whatever was posted behind WM_QUIT stays queued and the paint
            // pass below is skipped.
            if (msg.message == WM_QUIT) return FALSE;
            DispatchMessageA(&msg);
        }
        PaintInvalidWindows();
        // Painting may post new messages, which start another round. A timer that falls due during
        // painting does not by itself; it waits for that round or the next call.
        if (MessageQueue::Instance().posted.empty()) return TRUE;
    }
}

void SetKeyDown(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey > 255) return;
    auto& state = KeyState::Instance();
    auto key = static_cast<std::size_t>(virtualKey);
    // Only a change from up to down flips the toggle. Press, auto-repeat and release therefore
    // flip it once, at the press.
    if (down && !state.down[key]) state.toggled[key] = !state.toggled[key];
    state.down[key] = down;
}

void ResetKeyState() { KeyState::Instance() = KeyState(); }

}  // namespace vx

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object stays alive for the call, even if the procedure destroys its window.
    auto object = vx::FindWindowObject(window);
    if (!object) return 0;
    return object->proc(window, message, wParam, lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !IsWindow(window)) return FALSE;
    vx::MessageQueue::Instance().posted.push_back(MSG{window, message, wParam, lParam, GetTickCount(), POINT{}});
    return TRUE;
}

// The exit code travels in wParam. With a null window the message belongs to the thread, and
// PumpMessages takes it out itself.
void PostQuitMessage(int exitCode) { PostMessageA(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

BOOL PeekMessageA(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    if (vx::TakePosted(msg, window, first, last, (remove & PM_REMOVE) != 0)) return TRUE;
    if (vx::InRange(WM_TIMER, first, last) && vx::TakeDueTimer(window, vx::Clock::Milliseconds(), msg)) return TRUE;
    // WM_PAINT is never stored in the queue but made up from a window's update area. It is offered
    // again on each call until that area is cleared, whatever `remove` says.
    if (!vx::InRange(WM_PAINT, first, last)) return FALSE;
    for (HWND each : vx::AllWindows()) {
        auto object = vx::FindWindowObject(each);
        if (object && object->update && (!window || each == window)) {
            *msg = MSG{each, WM_PAINT, 0, 0, GetTickCount(), POINT{}};
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    // A timer with a callback carries its address in lParam; the callback runs in place of the
    // window's procedure.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCHITTEST: return vx::HitTest(window, lParam);
    case WM_SETCURSOR: return vx::SetCursorByDefault(window, wParam, lParam);
    case WM_ERASEBKGND: return vx::EraseByDefault(window, wParam);
    case WM_PAINT: {
        // The BeginPaint and EndPaint pair draws nothing itself but validates the window. Without
        // it PeekMessageA would go on offering WM_PAINT.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        if (lParam) vx::ReportPlacement(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_SETTEXT:
        if (auto object = vx::FindWindowObject(window)) {
            // A null pointer clears the text.
            object->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
            return TRUE;
        }
        return FALSE;
    case WM_GETTEXT: {
        auto object = vx::FindWindowObject(window);
        auto* buffer = reinterpret_cast<LPSTR>(lParam);
        if (!object || !buffer || wParam == 0) return 0;
        // wParam counts the terminator: "Cancel" read into a buffer of 5 copies "Canc" plus the
        // null and returns 4. The zero size was turned away above, since wParam - 1 would wrap
        // around.
        std::size_t count = std::min(object->text.size(), static_cast<std::size_t>(wParam - 1));
        std::memcpy(buffer, object->text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: {
        auto object = vx::FindWindowObject(window);
        return object ? static_cast<LRESULT>(object->text.size()) : 0;
    }
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_MOUSEWHEEL:
        // A child that does not scroll hands the wheel up to its parent.
        if (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) return SendMessageA(GetParent(window), message, wParam, lParam);
        return 0;
    default: return 0;
    }
}

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return 0;
    const auto& state = vx::KeyState::Instance();
    auto key = static_cast<std::size_t>(virtualKey);
    // Bit 15 is the sign bit of a SHORT, so a key that is down reads as negative: down and toggled
    // is 0x8001, or -32767.
    return static_cast<SHORT>((state.down[key] ? 0x8000 : 0) | (state.toggled[key] ? 1 : 0));
}

// Keys are only ever set by the host together with the message it sends, so the asynchronous
// state is the same table, without the toggle bit.
SHORT GetAsyncKeyState(int virtualKey) { return static_cast<SHORT>(GetKeyState(virtualKey) & 0x8000); }
