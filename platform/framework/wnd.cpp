/*
 * Ties window handles to CWnd objects and routes their messages. Creation runs inside a
 * WndAttachment, whose hook calls Attach on the first window made; Attach records the handle in
 * the shared map and puts WndProc in place of the window's procedure. From then on WndProc looks
 * the object up, notes the message as current and calls WindowProc, which walks the message maps
 * and falls back to the saved procedure. WM_NCDESTROY undoes the link. The map and the current
 * message are process-wide and have no lock, which presumes one thread for all windows.
 */
#include "framework/wnd.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "framework/module_state.h"
#include "system/help.h"
#include "window/capture_focus.h"
#include "window/message.h"
#include "window/paint.h"

// The system's headers make DefWindowProc and WinHelp macros for their A forms, which renames
// CWnd's members of those names too; the system's routines are therefore called as
// ::DefWindowProcA and ::WinHelpA.

namespace {

struct CurrentMessage {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct WndState {
    // Holds borrowed pointers: entries are added by Attach and erased by Detach, and the map never
    // deletes an object.
    std::map<HWND, CWnd*> permanent;
    CurrentMessage current;  // the message being handled, for Default()

    static WndState& Instance() {
        static WndState state;
        return state;
    }
};

}  // namespace

// Attaches the object to the first window created while it is in scope, before that window's
// first message.
struct WndAttachment {
    explicit WndAttachment(CWnd* wnd) : wnd(wnd), previous(vx::SetWindowCreationHook({&Hook, this})) {}
    // Also covers a creation that fails before any window exists; after the hook has run, it sets
    // the same previous hook again.
    ~WndAttachment() { vx::SetWindowCreationHook(previous); }
    // The installed hook keeps this object's address, so a copy or move would leave it pointing at
    // the wrong place.
    WndAttachment(const WndAttachment&) = delete;
    WndAttachment& operator=(const WndAttachment&) = delete;

    static void Hook(HWND window, void* context) {
        auto* self = static_cast<WndAttachment*>(context);
        vx::SetWindowCreationHook(self->previous);  // windows its handlers create are not ours
        self->wnd->Attach(window);
    }

    CWnd* wnd;
    vx::CreationHook previous;
};

CWnd* vx::PermanentWindowObject(HWND window) { return CWnd::FromHandle(window); }

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    // Set nodes don't move, so the c_str() returned stays valid as more names are added. Style 3
    // with null handles gives "Afx:3:0:0:0", and equal attributes give the same name and thus the
    // same class.
    static std::set<std::string> names;
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%llx:%llx:%llx", classStyle,
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(cursor)),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(background)),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(icon)));
    LPCSTR stable = names.insert(name).first->c_str();
    WNDCLASSA existing;
    if (!GetClassInfoA(nullptr, stable, &existing)) {
        WNDCLASSA wndClass{classStyle, ::DefWindowProcA, 0, 0, nullptr, icon, cursor, background, nullptr, stable};
        if (!RegisterClassA(&wndClass)) return nullptr;
    }
    return stable;
}

CWnd::~CWnd() {
    if (!m_hWnd) return;
    // The object is going: the window is destroyed without reaching it.
    HWND window = m_hWnd;
    // DestroyWindow sends messages synchronously. With the saved procedure back in place they
    // bypass WndProc, and so the virtual functions of an object whose derived part is already
    // destroyed.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    Detach();
    ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window) {
    auto& permanent = WndState::Instance().permanent;
    auto it = permanent.find(window);
    return it == permanent.end() ? nullptr : it->second;
}

void CWnd::Attach(HWND window) {
    m_hWnd = window;
    WndState::Instance().permanent[window] = this;
    auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    // For a class registered with WndProc itself, saving the current procedure would make
    // CallWindowProcA re-enter WndProc without end.
    m_pfnSuper = current == &CWnd::WndProc ? ::DefWindowProcA : current;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::WndProc));
}

void CWnd::Detach() {
    WndState::Instance().permanent.erase(m_hWnd);
    m_hWnd = nullptr;
}

LRESULT CALLBACK CWnd::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = FromHandle(window);
    if (!wnd) return ::DefWindowProcA(window, message, wParam, lParam);
    auto& state = WndState::Instance();
    // Handlers may send messages that come back through here. Saving the outer one and restoring
    // it lets Default() in the outer handler still see its own message after a nested send.
    CurrentMessage saved = std::exchange(state.current, CurrentMessage{window, message, wParam, lParam});
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    // WindowProc may have deleted the object in PostNcDestroy, so from here on only the shared
    // state and locals are used.
    state.current = saved;
    return result;
}

const vx::MessageMap* CWnd::GetThisMessageMap() {
    static constexpr vx::MessageMapEntry entries[] = {
        vx::MapMessage<WM_SYSCOLORCHANGE, &CWnd::OnSysColorChange>(),
    };
    static const vx::MessageMap map{nullptr, entries};
    return &map;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    bool handled = false;
    // Walks from the most derived map towards the bases; the first entry for the message wins, so
    // a derived handler hides the base's.
    for (const vx::MessageMap* map = GetMessageMap(); map && !handled; map = map->base) {
        for (const vx::MessageMapEntry& entry : map->entries) {
            if (entry.message != message) continue;
            result = entry.handler(this, wParam, lParam);
            handled = true;
            break;
        }
    }
    if (!handled) result = DefWindowProc(message, wParam, lParam);
    // This comes after dispatch so that the handler and default processing still have m_hWnd.
    // Nothing after PostNcDestroy may touch members, as it may delete the object.
    if (message == WM_NCDESTROY) {
        Detach();
        PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcA(m_pfnSuper ? m_pfnSuper : ::DefWindowProcA, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const CurrentMessage& current = WndState::Instance().current;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, void* param) {
    if (m_hWnd) return FALSE;
    WndAttachment attachment(this);
    HWND window = CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent, menu, nullptr,
                                  param);
    // The handles differ when the window was destroyed during creation or the hook never attached
    // it; the caller then gets FALSE.
    return window && m_hWnd == window ? TRUE : FALSE;
}

HWND CWnd::CreateAttached(const std::function<HWND()>& create) {
    if (m_hWnd) return nullptr;
    WndAttachment attachment(this);
    // Only the first window made is attached, so create must return that one; a different handle
    // gives null.
    HWND window = create();
    return window && m_hWnd == window ? window : nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, void* param) {
    // Turns edges into sizes: left 10 and right 110 give width 100. For a child window the menu
    // argument carries the control id.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), param);
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
void CWnd::SetWindowTextA(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
int CWnd::GetWindowTextA(LPSTR buffer, int size) const { return ::GetWindowTextA(m_hWnd, buffer, size); }

std::string CWnd::GetWindowTextA() const {
    // One extra character leaves room for the terminator; the resize then cuts to the count
    // copied, which can be less than the length reported.
    std::string text(static_cast<std::size_t>(std::max(::GetWindowTextLengthA(m_hWnd), 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

namespace {

// EnumChildWindows's callback: sends the MSG that `context` points to.
BOOL CALLBACK SendToWindow(HWND window, LPARAM context) {
    const MSG& m = *reinterpret_cast<const MSG*>(context);
    ::SendMessageA(window, m.message, m.wParam, m.lParam);
    // TRUE keeps the enumeration going.
    return TRUE;
}

}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) {
    // A local is enough because EnumChildWindows returns only after the callback has run for the
    // windows it visits, nested children included.
    const MSG sent{nullptr, message, wParam, lParam, 0, POINT{}};
    ::EnumChildWindows(m_hWnd, SendToWindow, reinterpret_cast<LPARAM>(&sent));
}

void CWnd::WinHelp(ULONG_PTR data, UINT command) {
    ::WinHelpA(m_hWnd, AfxGetModuleState()->helpFilePath.c_str(), command, data);
}

int CWnd::OnCreate(LPCREATESTRUCTA) { return static_cast<int>(Default()); }
void CWnd::OnSysColorChange() {
    // Without the style test each child would pass the notice on again, and deeper windows would
    // get it several times.
    if (!(::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD)) SendMessageToDescendants(WM_SYSCOLORCHANGE);
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return Default() ? TRUE : FALSE; }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
