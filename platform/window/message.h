// Sending and posting messages, the queue a host pumps, the default window procedure and the
// key state of the message being handled.
#pragma once

#include "base/types.h"
#include "window/messages.h"

// Calls the window's procedure now; 0 for a window that does not exist.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message (a null window posts to the thread); FALSE for a window that does not exist.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
// The first queued message for `window` (any when null) within [first, last] (both 0: any).
// Posted messages come first; when none is queued, a due timer gives WM_TIMER, then a window
// with an invalid area gives WM_PAINT, as the classic queue synthesises them.
BOOL PeekMessageA(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
LRESULT DispatchMessageA(const MSG* msg);

// The classic defaults: WM_NCHITTEST (HTCLIENT inside the client area, HTBORDER on the border,
// HTNOWHERE outside), WM_SETCURSOR (the parent first, then the class cursor over the client
// area, the arrow elsewhere), WM_ERASEBKGND (the class brush), WM_PAINT (validates),
// WM_WINDOWPOSCHANGED (WM_MOVE and WM_SIZE), WM_NCCREATE (TRUE), WM_GETTEXT, WM_SETTEXT,
// WM_GETTEXTLENGTH, WM_CLOSE (DestroyWindow), WM_MOUSEWHEEL (a child passes it to its parent).
// Everything else gives 0.
LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A negative value when the key is down; bit 0 toggles with each press. The state is the one
// the host set with the message now being handled (see window/input.h).
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

namespace vx {

// Delivers everything queued, due timers and pending paints until the queue is empty. Returns
// FALSE once WM_QUIT was seen (it is removed, not delivered).
BOOL PumpMessages();

// Sets what GetKeyState reports for one key; a press (up to down) flips the toggle bit.
void SetKeyDown(int virtualKey, bool down);
// All keys up, toggles cleared.
void ResetKeyState();

}  // namespace vx
