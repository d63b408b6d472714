/*
 * One table holds the registered classes, the windows by handle and the creation order of the
 * top-level ones; handles are resolved through it on every call. Creation links a window into the
 * table before its first message, and destruction unlinks it after its last, so handlers can use
 * the handle throughout. Any message may destroy windows, so code here holds shared pointers,
 * walks copies of lists and looks handles up again after sending. Child rectangles are relative to
 * the parent's client area, those of top-level windows to the screen.
 */
#include "window/window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "gdi/rect.h"
#include "window/message.h"
#include "window/paint.h"
#include "window/window_object.h"

namespace vx {
namespace {

struct WindowTable {
    // Shared, so a window keeps its class alive after the class is unregistered.
    std::map<std::string, std::shared_ptr<const WindowClass>, std::less<>> classes;
    std::map<std::uintptr_t, std::shared_ptr<WindowObject>> windows;  // by handle
    std::vector<HWND> topLevel;  // windows without a WS_CHILD parent, in creation order
    // Incremented before use, so the first handle is 0x10. Values are not handed out again, which
    // keeps a stale handle from naming a newer window.
    std::uintptr_t lastHandle = 0x0F;
    ATOM lastAtom = 0xC000;
    CreationHook creationHook;

    static WindowTable& Instance() {
        static WindowTable table;
        return table;
    }
};

std::uintptr_t Key(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Class names are compared without case; an atom given as MAKEINTATOM is written as "#N".
std::string ClassKey(LPCSTR name) {
    auto value = reinterpret_cast<std::uintptr_t>(name);
    // Values below 0x10000 are atoms, not pointers, and must not be read as strings: the atom 5
    // gives the key "#5". A null name gives the empty key.
    if (value != 0 && value < 0x10000) return "#" + std::to_string(value);
    return LowerCase(name ? name : "");
}

// The window is either a child or an owned window of its parent, so both lists are cleaned, and
// this has to happen while the object can still be found. Erasing the table entry drops only the
// table's reference; a caller holding a shared pointer can go on using the object.
void Unlink(HWND handle) {
    auto& table = WindowTable::Instance();
    auto erase = [handle](std::vector<HWND>& list) { std::erase(list, handle); };
    if (auto window = FindWindowObject(handle)) {
        if (auto parent = FindWindowObject(window->parent)) {
            erase(parent->children);
            erase(parent->owned);
        }
    }
    erase(table.topLevel);
    table.windows.erase(Key(handle));
}

// WM_DESTROY goes to the window first, then to what it owns, then to its children. The lists are
// read after the message, because the handler may already have destroyed or added dependants, and
// they are copied because further handlers may change them.
void SendDestroy(HWND handle) {
    auto window = FindWindowObject(handle);
    if (!window) return;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    std::vector<HWND> dependants = window->owned;
    dependants.insert(dependants.end(), window->children.begin(), window->children.end());
    for (HWND dependant : dependants) SendDestroy(dependant);
}

// The second pass of destruction runs from the bottom up: dependants are gone before their parent
// gets WM_NCDESTROY. Capture, focus, timers and queued messages are dropped first, and the handle
// stays valid until that last message has returned.
void Remove(HWND handle) {
    auto window = FindWindowObject(handle);
    if (!window) return;
    std::vector<HWND> dependants = window->owned;
    dependants.insert(dependants.end(), window->children.begin(), window->children.end());
    for (HWND dependant : dependants) Remove(dependant);
    ForgetCaptureAndFocus(handle);
    KillWindowTimers(handle);
    DropQueuedMessages(handle);
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    Unlink(handle);
}

// Lists a window before its children. Owned windows are not followed: they stand in the top-level
// list themselves, and AllWindows would otherwise list them twice.
void CollectTree(HWND handle, std::vector<HWND>& out) {
    auto window = FindWindowObject(handle);
    if (!window) return;
    out.push_back(handle);
    for (HWND child : window->children) CollectTree(child, out);
}

// The deepest visible child of `window` under `point` (the window's client coordinates).
HWND DeepestChildAt(const WindowObject& window, POINT point) {
    // Searched from the back, because the last child is composed on top of its siblings.
    for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
        auto child = FindWindowObject(*it);
        if (!child || !(child->style & WS_VISIBLE) || !PtInRect(&child->rect, point)) continue;
        // Converts to the child's client coordinates: with the child at (30, 10) and a border of
        // 1, the point (50, 40) becomes (19, 29).
        POINT inner{point.x - child->rect.left - child->Border(), point.y - child->rect.top - child->Border()};
        HWND deeper = DeepestChildAt(*child, inner);
        return deeper ? deeper : child->handle;
    }
    return nullptr;
}

}  // namespace

RECT WindowObject::ClientOnSurface() const {
    int border = Border();
    RECT client{border, border, Width() - border, Height() - border};
    // A window smaller than its borders gets an empty client area, not an inverted one: width 1
    // with border 1 gives left 1 and right 0, and right is raised to 1.
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    return client;
}

// Returns null for a null, unknown or removed handle. The shared pointer keeps the object alive
// even if a message sent meanwhile destroys the window.
std::shared_ptr<WindowObject> FindWindowObject(HWND window) {
    auto& windows = WindowTable::Instance().windows;
    auto it = windows.find(Key(window));
    return it == windows.end() ? nullptr : it->second;
}

// Adds up the positions and borders of all ancestors of a child: a child at (10, 20) in a
// top-level window at (100, 100) with border 1 starts at (111, 121) on the screen. An owned window
// is already in screen coordinates, so its owner is not added.
POINT WindowOrigin(const WindowObject& window) {
    POINT origin{window.rect.left, window.rect.top};
    if (!window.IsChildWindow()) return origin;
    if (auto parent = FindWindowObject(window.parent)) {
        POINT parentOrigin = WindowOrigin(*parent);
        origin.x += parentOrigin.x + parent->Border();
        origin.y += parentOrigin.y + parent->Border();
    }
    return origin;
}

void ResetWindows() {
    auto& table = WindowTable::Instance();
    while (!table.topLevel.empty()) DestroyWindow(table.topLevel.front());
    table.classes.clear();
    table.creationHook = {};
}

std::vector<HWND> AllWindows() {
    std::vector<HWND> out;
    for (HWND top : WindowTable::Instance().topLevel) CollectTree(top, out);
    return out;
}

CreationHook SetWindowCreationHook(CreationHook hook) {
    return std::exchange(WindowTable::Instance().creationHook, hook);
}

}  // namespace vx

using vx::FindWindowObject;

ATOM RegisterClassA(const WNDCLASSA* wndClass) {
    if (!wndClass || !wndClass->lpfnWndProc || !wndClass->lpszClassName) return 0;
    auto& table = vx::WindowTable::Instance();
    std::string key = vx::ClassKey(wndClass->lpszClassName);
    // A name that is already registered is refused, and the existing class stays as it was.
    if (table.classes.contains(key)) return 0;
    auto entry = std::make_shared<vx::WindowClass>();
    entry->name = wndClass->lpszClassName;
    entry->style = wndClass->style;
    entry->proc = wndClass->lpfnWndProc;
    entry->cursor = wndClass->hCursor;
    entry->background = wndClass->hbrBackground;
    entry->icon = wndClass->hIcon;
    table.classes.emplace(std::move(key), std::move(entry));
    return ++table.lastAtom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    // Windows of the class live on: each holds its own reference to the class and its own copy of
    // the procedure.
    return vx::WindowTable::Instance().classes.erase(vx::ClassKey(className)) ? TRUE : FALSE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wndClass) {
    auto& classes = vx::WindowTable::Instance().classes;
    auto it = classes.find(vx::ClassKey(className));
    if (it == classes.end() || !wndClass) return FALSE;
    const vx::WindowClass& entry = *it->second;
    *wndClass = WNDCLASSA{entry.style, entry.proc, 0, 0, nullptr, entry.icon, entry.cursor, entry.background,
                          nullptr, className};
    return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    auto& table = vx::WindowTable::Instance();
    auto classIt = table.classes.find(vx::ClassKey(className));
    if (classIt == table.classes.end()) return nullptr;
    auto parentObject = FindWindowObject(parent);
    if ((style & WS_CHILD) && !parentObject) return nullptr;
    // A non-child window may have no owner, but a handle that is given must name an existing
    // window.
    if (parent && !parentObject) return nullptr;
    // A window keeps its pixels: one that is too large for them cannot be made.
    auto surface = vx::Surface::Make(width, height);
    if (!surface) return nullptr;

    auto window = std::make_shared<vx::WindowObject>();
    window->handle = reinterpret_cast<HWND>(++table.lastHandle);
    window->windowClass = classIt->second;
    window->proc = classIt->second->proc;
    window->style = style;
    window->exStyle = exStyle;
    window->parent = parent;
    window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    window->text = windowName ? windowName : "";
    window->surface = std::move(surface);
    // ClientOnSurface includes the border offset while the invalid area is in client coordinates,
    // hence the shift: 100 by 50 with border 1 gives {1,1,99,49}, then {0,0,98,48}. A new window
    // thus starts wholly invalid with an erase pending.
    window->update = window->ClientOnSurface();
    OffsetRect(&*window->update, -window->Border(), -window->Border());
    window->erase = true;
    HWND handle = window->handle;
    // From here on the handle resolves, which the hook and the creation messages below need.
    table.windows.emplace(vx::Key(handle), window);
    if (style & WS_CHILD) parentObject->children.push_back(handle);
    else {
        table.topLevel.push_back(handle);
        // An owned window stands in both lists: in the top-level one for stacking and enumeration,
        // in the owner's so that it is destroyed along with the owner.
        if (parentObject) parentObject->owned.push_back(handle);
    }

    // Runs before WM_NCCREATE, so the hook knows the window before any of its messages arrive.
    if (table.creationHook.hook) table.creationHook.hook(handle, table.creationHook.context);
    // The structure lists height before width and y before x. It lives on this stack frame, so a
    // handler must not keep the pointer.
    CREATESTRUCTA create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                         windowName, className, exStyle};
    auto lParam = reinterpret_cast<LPARAM>(&create);
    // WM_CREATE is sent only if WM_NCCREATE answers nonzero. A refusal at either step goes through
    // the normal destruction, so the window still receives WM_DESTROY and WM_NCDESTROY.
    if (!SendMessageA(handle, WM_NCCREATE, 0, lParam) || SendMessageA(handle, WM_CREATE, 0, lParam) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // A handler may have destroyed the window during its own creation.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle) {
    auto window = FindWindowObject(handle);
    // A handler that calls DestroyWindow on a window already being destroyed gets FALSE, which
    // stops the recursion.
    if (!window || window->destroying) return FALSE;
    std::vector<HWND> tree;
    vx::CollectTree(handle, tree);
    // The whole child tree is marked before the first message, so handlers cannot start a separate
    // destruction of a child halfway through.
    for (HWND each : tree)
        if (auto object = FindWindowObject(each)) object->destroying = true;
    if (window->style & WS_VISIBLE) window->style &= ~WS_VISIBLE;
    // Two full passes: every WM_DESTROY is sent before Remove takes anything away, so a parent can
    // still reach its children while handling it.
    vx::SendDestroy(handle);
    vx::Remove(handle);
    return TRUE;
}

BOOL IsWindow(HWND window) { return FindWindowObject(window) ? TRUE : FALSE; }

BOOL IsChild(HWND parent, HWND window) {
    // Climbs only through child windows, so an owned popup is not a child of its owner, nor is a
    // window a child of itself.
    for (auto object = FindWindowObject(window); object && object->IsChildWindow();
         object = FindWindowObject(object->parent)) {
        if (object->parent == parent) return TRUE;
    }
    return FALSE;
}

HWND GetParent(HWND window) {
    auto object = FindWindowObject(window);
    // For a top-level window this is its owner, as both relations share the one field.
    return object ? object->parent : nullptr;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
    if (!callback) return FALSE;
    std::vector<HWND> windows;
    if (!parent) {
        // A null parent lists the top-level windows alone, without their descendants; a given
        // parent lists its descendants at all depths.
        windows = vx::WindowTable::Instance().topLevel;
    } else if (auto object = FindWindowObject(parent)) {
        for (HWND child : object->children) vx::CollectTree(child, windows);
    } else {
        return FALSE;
    }
    for (HWND window : windows) {
        // The callback may destroy windows further on in the copied list, and those are skipped. A
        // callback that returns FALSE ends the walk, but the result is still TRUE.
        if (FindWindowObject(window) && !callback(window, lParam)) break;
    }
    return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND, int x, int y, int width, int height, UINT flags) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    RECT before = window->rect;
    RECT after = before;
    // Moving shifts both corners, so the size is kept when SWP_NOSIZE is given; a new size is then
    // measured from the moved corner.
    if (!(flags & SWP_NOMOVE)) OffsetRect(&after, x - before.left, y - before.top);
    if (!(flags & SWP_NOSIZE)) {
        after.right = after.left + std::max(width, 0);
        after.bottom = after.top + std::max(height, 0);
    }
    bool moved = after.left != before.left || after.top != before.top;
    bool sized = (after.right - after.left) != window->Width() || (after.bottom - after.top) != window->Height();
    // A size the window's pixels cannot take fails the whole call; the window stays as it was.
    if (sized && !window->surface->Resize(after.right - after.left, after.bottom - after.top)) return FALSE;
    // Set only after the surface has taken the new size, and before the invalidation, which reads
    // the new client area.
    window->rect = after;
    if (sized && !(flags & SWP_NOREDRAW)) InvalidateRect(handle, nullptr, TRUE);
    // Visibility is changed directly, without the WM_SHOWWINDOW that ShowWindow sends.
    if (flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) window->style &= ~WS_VISIBLE;
    // The flags report what really happened: a call that gives the present position is passed on
    // with SWP_NOMOVE, and one that gives the present size with SWP_NOSIZE.
    WINDOWPOS position{handle, nullptr, after.left, after.top, window->Width(), window->Height(),
                       flags | (moved ? 0u : SWP_NOMOVE) | (sized ? 0u : SWP_NOSIZE)};
    SendMessageA(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetClientRect(HWND handle, RECT* rect) {
    auto window = FindWindowObject(handle);
    if (!window || !rect) return FALSE;
    RECT client = window->ClientOnSurface();
    *rect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
    return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
    auto window = FindWindowObject(handle);
    if (!window || !rect) return FALSE;
    POINT origin = vx::WindowOrigin(*window);
    *rect = RECT{origin.x, origin.y, origin.x + window->Width(), origin.y + window->Height()};
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point) {
    auto window = FindWindowObject(handle);
    if (!window || !point) return FALSE;
    POINT origin = vx::WindowOrigin(*window);
    // The origin is the window's outer corner, so the border is added to reach the client area;
    // ScreenToClient subtracts the same sum.
    point->x += origin.x + window->Border();
    point->y += origin.y + window->Border();
    return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
    auto window = FindWindowObject(handle);
    if (!window || !point) return FALSE;
    POINT origin = vx::WindowOrigin(*window);
    point->x -= origin.x + window->Border();
    point->y -= origin.y + window->Border();
    return TRUE;
}

HWND WindowFromPoint(POINT point) {
    const auto& topLevel = vx::WindowTable::Instance().topLevel;
    // Popups (owned windows) come after their owners in creation order, so they lie above.
    for (auto it = topLevel.rbegin(); it != topLevel.rend(); ++it) {
        auto window = FindWindowObject(*it);
        if (!window || !(window->style & WS_VISIBLE) || !PtInRect(&window->rect, point)) continue;
        POINT inner{point.x - window->rect.left - window->Border(), point.y - window->rect.top - window->Border()};
        HWND child = vx::DeepestChildAt(*window, inner);
        // The first visible window that contains the point settles the search; those below it are
        // not tried, even when no child is hit.
        return child ? child : window->handle;
    }
    return nullptr;
}

namespace {

// Every window has its own invalid area, so invalidating a parent does not reach its children.
void InvalidateTree(HWND handle) {
    InvalidateRect(handle, nullptr, TRUE);
    if (const auto window = FindWindowObject(handle)) {
        for (HWND child : window->children) InvalidateTree(child);
    }
}

}  // namespace

BOOL ShowWindow(HWND handle, int command) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    bool wasVisible = (window->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (show != wasVisible) {
        // The message precedes the style change, so a handler still sees the old visibility. It
        // may also destroy the window, hence the second lookup.
        SendMessageA(handle, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (auto still = FindWindowObject(handle)) {
            if (show) still->style |= WS_VISIBLE;
            else still->style &= ~WS_VISIBLE;
        }
        // What appears is exposed whole, its children too: they may have been placed and sized
        // without repainting while it was hidden.
        if (show) InvalidateTree(handle);
    }
    // The result is the earlier visibility, not success.
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle) {
    for (auto window = FindWindowObject(handle); window; window = FindWindowObject(window->parent)) {
        if (!(window->style & WS_VISIBLE)) return FALSE;
        // The climb ends at the first non-child window: a child needs all its ancestors visible,
        // while a popup does not depend on its owner.
        if (!window->IsChildWindow()) return TRUE;
    }
    return FALSE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    // Text goes through messages so that a window's own procedure can keep or supply it.
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    // A negative size is raised to 0, since as an unsigned WPARAM it would turn into a huge buffer
    // length.
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(std::max(size, 0)),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) { return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL EnableWindow(HWND handle, BOOL enable) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    bool wasDisabled = (window->style & WS_DISABLED) != 0;
    // `!enable` means that disabling is asked for, so equality means the window is already in the
    // wanted state and no WM_ENABLE is sent. Either way the result tells whether it was disabled
    // before.
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    if (enable) window->style &= ~WS_DISABLED;
    else window->style |= WS_DISABLED;
    SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND handle) {
    auto window = FindWindowObject(handle);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

LONG GetWindowLongA(HWND handle, int index) {
    auto window = FindWindowObject(handle);
    if (!window) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(window->style);
    if (index == GWL_EXSTYLE) return static_cast<LONG>(window->exStyle);
    return 0;
}

LONG_PTR GetWindowLongPtrA(HWND handle, int index) {
    auto window = FindWindowObject(handle);
    if (!window) return 0;
    if (index == GWLP_WNDPROC) return reinterpret_cast<LONG_PTR>(window->proc);
    if (index == GWLP_USERDATA) return window->userData;
    // Indexes other than the procedure and user data fall through to the styles, or to 0.
    return GetWindowLongA(handle, index);
}

LONG_PTR SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    auto window = FindWindowObject(handle);
    if (!window) return 0;
    switch (index) {
    case GWLP_WNDPROC:
        // A null procedure is refused and the present one stays, so messages keep a target.
        if (!value) return 0;
        // Replaces the procedure of this window alone, not of its class, and returns the former
        // one, which the new procedure can pass messages on to with CallWindowProcA.
        return reinterpret_cast<LONG_PTR>(std::exchange(window->proc, reinterpret_cast<WNDPROC>(value)));
    case GWLP_USERDATA: return std::exchange(window->userData, value);
    // Only the stored bits change: no message is sent and nothing is invalidated.
    case GWL_STYLE: return static_cast<LONG_PTR>(std::exchange(window->style, static_cast<DWORD>(value)));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(std::exchange(window->exStyle, static_cast<DWORD>(value)));
    default: return 0;
    }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(window, message, wParam, lParam) : 0;
}
