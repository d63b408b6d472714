// Windows: classes, creation and destruction, the parent/child tree, placement, text, state.
// A handle is a small number (it fits the 32-bit OLE_HANDLE) that is never given out twice,
// so a stale handle is never mistaken for a newer window.
#pragma once

#include <vector>

#include "base/types.h"
#include "window/messages.h"

using WNDPROC = LRESULT (CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using WNDENUMPROC = BOOL (CALLBACK*)(HWND, LPARAM);

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // a brush, or a system colour index + 1
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCTA {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCTA = CREATESTRUCTA*;

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};

// Class styles.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_SAVEBITS = 0x0800;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNA = 8;

// SetWindowPos flags and insert-after values.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline const HWND HWND_TOP = nullptr;

// Window longs.
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_USERDATA = -21;

// Returns the class atom, 0 when the name is taken or missing.
ATOM RegisterClassA(const WNDCLASSA* wndClass);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wndClass);

// WS_CHILD windows are placed in their parent's client coordinates, others on the screen (their
// parent is their owner). WM_NCCREATE then WM_CREATE reach the new window; a WM_CREATE result of
// -1 (or FALSE from WM_NCCREATE) destroys it again and null is returned.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// WM_DESTROY reaches the window before its children (and owned popups); the windows then go
// away children first, each getting WM_NCDESTROY last. Capture and focus held by any of them
// are dropped without messages.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// True when `window` is a descendant of `parent` through WS_CHILD links.
BOOL IsChild(HWND parent, HWND window);
// The parent of a child window, the owner of a popup, else null.
HWND GetParent(HWND window);
// Calls `callback` for every descendant of `parent` (children of children too), parents before
// their children, until it returns FALSE; a null parent enumerates the top-level windows. The
// windows are those there were at the start; a window the callback destroyed is skipped.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam);

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// The client area, at (0, 0): the window less its border.
BOOL GetClientRect(HWND window, RECT* rect);
// Screen coordinates.
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
// The deepest visible window under a screen point, or null. Later siblings lie above earlier
// ones, and popups above every child window.
HWND WindowFromPoint(POINT point);

// Returns whether the window was visible before.
BOOL ShowWindow(HWND window, int command);
// Visible when it and all its parents are.
BOOL IsWindowVisible(HWND window);
BOOL SetWindowTextA(HWND window, LPCSTR text);
// Copies at most size - 1 characters and a terminating zero; returns the characters copied.
int GetWindowTextA(HWND window, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND window);
// Returns whether the window was disabled before; sends WM_ENABLE on a change.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

LONG GetWindowLongA(HWND window, int index);
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace vx {

// Destroys every window and forgets every class, so that a host or a test starts afresh.
void ResetWindows();
// Every live window, parents before their children, in creation order among siblings.
[[nodiscard]] std::vector<HWND> AllWindows();

}  // namespace vx

#include "portable/window/creation_hook.h"
