// CWnd: the class-library object of a window. It is attached to its window from the window's
// first message (so WM_CREATE reaches its message map) until WM_NCDESTROY; its message map
// decides which member handles a message, and Default() gives the message being handled its
// default processing. Deleting the object destroys a window it still has.
#pragma once

#include <functional>
#include <string>

#include "framework/message_map.h"
#include "system/help.h"
#include "window/timer.h"

// Registers (once) a window class of those attributes and returns its generated name, which
// stays valid for the life of the process.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                           HICON icon = nullptr);

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The object attached to a window, or null (no temporary objects are made).
    static CWnd* FromHandle(HWND window);
    [[nodiscard]] HWND GetSafeHwnd() const { return m_hWnd; }

    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, void* param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void* param = nullptr);
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();

    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL ShowWindow(int command);
    void SetWindowTextA(LPCSTR text);
    int GetWindowTextA(LPSTR buffer, int size) const;
    [[nodiscard]] std::string GetWindowTextA() const;
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ScreenToClient(LPPOINT point) const;
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL EnableWindow(BOOL enable = TRUE);
    [[nodiscard]] BOOL IsWindowEnabled() const;
    [[nodiscard]] BOOL IsWindowVisible() const;

    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends the message to every descendant window (children of children too).
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Asks the help viewer for the module's help file (the module state's help path).
    virtual void WinHelp(ULONG_PTR data, UINT command = HELP_CONTEXT);

    HWND m_hWnd = nullptr;

    // Every window procedure of the class library: finds the object and calls WindowProc.
    static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static const vx::MessageMap* GetThisMessageMap();

protected:
    virtual const vx::MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    // Dispatches through the message map; unmapped messages get DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own procedure from before it was attached (DefWindowProcA for classes
    // registered by the class library).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled.
    LRESULT Default();
    // Attaches the object to the first window `create` makes, before that window's first
    // message: for windows made by another creation routine (a dialog from its template).
    HWND CreateAttached(const std::function<HWND()>& create);
    // Runs after the window is gone (WM_NCDESTROY); an object that owns itself deletes itself.
    virtual void PostNcDestroy() {}

    // Handlers with default processing, for derived classes to call.
    int OnCreate(LPCREATESTRUCTA create);
    // The system tells top-level windows only: a window that is not a child passes the notice
    // on to all its descendants, so that controls inside it learn of the new colours.
    void OnSysColorChange();
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void OnTimer(UINT_PTR id);
    void OnWindowPosChanged(WINDOWPOS* position);

private:
    friend struct WndAttachment;
    void Attach(HWND window);
    void Detach();

    WNDPROC m_pfnSuper = nullptr;
};
