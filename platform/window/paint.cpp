/*
 * Each window paints into its own surface and keeps one invalid rectangle, in client coordinates,
 * and an erase flag. InvalidateRect grows that state, PaintInvalidWindows or UpdateWindow turns it
 * into WM_PAINT, and BeginPaint takes it and hands out a DC clipped to it. ComposeWindow stands
 * apart: it sends no messages and only copies what the surfaces already hold, parent first and
 * children over it.
 */
#include "window/paint.h"

#include <algorithm>

#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/rect.h"
#include "gdi/syscolors.h"
#include "window/message.h"
#include "window/window_object.h"

namespace vx {
namespace {

// The client area moved to its own origin, which is the coordinate system of the invalid area.
RECT ClientRect(const WindowObject& window) {
    RECT onSurface = window.ClientOnSurface();
    return RECT{0, 0, onSurface.right - onSurface.left, onSurface.bottom - onSurface.top};
}

// A DC whose logical (0, 0) is the client area's corner, drawing only inside `clip` (client
// coordinates).
HDC ClientDC(const WindowObject& window, RECT clip) {
    RECT onSurface = window.ClientOnSurface();
    OffsetRect(&clip, onSurface.left, onSurface.top);
    // Cutting the clip to the client area keeps a caller's rectangle from reaching the border
    // pixels, which share the surface.
    IntersectRect(&clip, &clip, &onSurface);
    return CreateSurfaceDC(window.surface, POINT{onSurface.left, onSurface.top}, clip);
}

void SendEraseIfPending(WindowObject& window, HDC dc, BOOL* erased) {
    if (!window.erase) return;
    // The flag is cleared before the message goes out, so a handler that itself calls BeginPaint
    // or GetUpdateRect does not start a second erase. `erased` is left untouched when nothing was
    // pending.
    window.erase = false;
    LRESULT done = SendMessageA(window.handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (erased) *erased = done ? TRUE : FALSE;
}

void CopyOnto(Surface& target, const Surface& source, POINT at, RECT clip) {
    // The copied area is cut to both the clip and the target, so `at` may be negative: a source
    // placed at x = -5 starts at target column 0 and reads its own column 5.
    RECT area{at.x, at.y, at.x + source.Width(), at.y + source.Height()};
    RECT bounds{0, 0, target.Width(), target.Height()};
    IntersectRect(&area, &area, &clip);
    IntersectRect(&area, &area, &bounds);
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x) target.Put(x, y, source.At(x - at.x, y - at.y));
}

// Children are copied in list order, so a later sibling covers an earlier one. A hidden child
// takes its whole subtree with it.
void ComposeChildren(const WindowObject& window, Surface& target, POINT clientAt, RECT clip) {
    for (HWND handle : window.children) {
        auto child = FindWindowObject(handle);
        if (!child || !(child->style & WS_VISIBLE)) continue;
        POINT at{clientAt.x + child->rect.left, clientAt.y + child->rect.top};
        CopyOnto(target, *child->surface, at, clip);
        // The child's own surface, border included, is limited by the parent's clip, but its
        // children are also limited to its client area. The clip can only shrink on the way down,
        // so a grandchild never draws over a border or outside an ancestor.
        RECT childClip{at.x, at.y, at.x + child->Width(), at.y + child->Height()};
        IntersectRect(&childClip, &childClip, &clip);
        RECT client = child->ClientOnSurface();
        OffsetRect(&client, at.x, at.y);
        IntersectRect(&childClip, &childClip, &client);
        ComposeChildren(*child, target, POINT{client.left, client.top}, childClip);
    }
}

}  // namespace

void PaintInvalidWindows() {
    // The list is a snapshot and a WM_PAINT handler may destroy or validate other windows, so each
    // one is looked up again just before its turn. A window that stays invalid gets one message
    // per call, not an endless loop.
    for (HWND window : AllWindows()) {
        auto object = FindWindowObject(window);
        if (object && object->update) SendMessageA(window, WM_PAINT, 0, 0);
    }
}

bool AnyWindowInvalid() {
    for (HWND window : AllWindows()) {
        auto object = FindWindowObject(window);
        // Visibility plays no part: a hidden window with an invalid area counts too.
        if (object && object->update) return true;
    }
    return false;
}

std::unique_ptr<Surface> ComposeWindow(HWND handle) {
    auto window = FindWindowObject(handle);
    if (!window) return nullptr;
    auto composed = std::make_unique<Surface>(window->Width(), window->Height());
    RECT all{0, 0, window->Width(), window->Height()};
    CopyOnto(*composed, *window->surface, POINT{0, 0}, all);
    // The border is the system's to draw, in the window-frame colour.
    if (window->Border()) {
        std::uint32_t frame = PixelFromColor(GetSysColor(COLOR_WINDOWFRAME));
        for (int x = 0; x < window->Width(); ++x) {
            composed->Put(x, 0, frame);
            composed->Put(x, window->Height() - 1, frame);
        }
        for (int y = 0; y < window->Height(); ++y) {
            composed->Put(0, y, frame);
            composed->Put(window->Width() - 1, y, frame);
        }
    }
    RECT client = window->ClientOnSurface();
    // The client rectangle serves as origin and as clip, so children cannot overwrite the frame
    // drawn above.
    ComposeChildren(*window, *composed, POINT{client.left, client.top}, client);
    return composed;
}

}  // namespace vx

using vx::FindWindowObject;

HDC GetDC(HWND handle) {
    if (!handle) return CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    auto window = FindWindowObject(handle);
    if (!window) return nullptr;
    return vx::ClientDC(*window, vx::ClientRect(*window));
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc); }

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    RECT client = vx::ClientRect(*window);
    RECT area = client;
    if (rect) IntersectRect(&area, rect, &client);
    // A rectangle wholly outside the client area succeeds without setting the erase flag.
    if (IsRectEmpty(&area)) return TRUE;
    // The union covers the gap as well: {0,0,10,10} and {90,90,100,100} become {0,0,100,100}.
    if (window->update) UnionRect(&*window->update, &*window->update, &area);
    else window->update = area;
    // The flag is only ever raised here; a later call without erase does not cancel an erase
    // already asked for.
    if (erase) window->erase = true;
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    // A rectangle union cannot have a hole: validating part of it keeps it whole unless the
    // part covers it.
    RECT covered;
    // The union equals `rect` only when `rect` contains the invalid area. With {10,10,20,20}
    // invalid, validating {0,0,15,15} gives the union {0,0,20,20}, so nothing is validated.
    if (!rect || (window->update && UnionRect(&covered, rect, &*window->update) && EqualRect(&covered, rect))) {
        window->update.reset();
        window->erase = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    if (!window->update) {
        if (rect) *rect = RECT{0, 0, 0, 0};
        return FALSE;
    }
    // The rectangle is copied out before the erase message, whose handler may change the invalid
    // area.
    if (rect) *rect = *window->update;
    if (erase && window->erase) {
        HDC dc = vx::ClientDC(*window, *window->update);
        vx::SendEraseIfPending(*window, dc, nullptr);
        DeleteDC(dc);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND handle) {
    auto window = FindWindowObject(handle);
    if (!window) return FALSE;
    if (window->update) SendMessageA(handle, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    auto window = FindWindowObject(handle);
    if (!window || !paint) return nullptr;
    *paint = PAINTSTRUCT{};
    paint->rcPaint = window->update.value_or(RECT{0, 0, 0, 0});
    // The area is taken and reset before WM_ERASEBKGND is sent, so anything the handler
    // invalidates starts a new area and is painted by a later WM_PAINT. Called with nothing
    // invalid, BeginPaint yields an empty rcPaint and an empty clip.
    window->update.reset();
    paint->hdc = vx::ClientDC(*window, paint->rcPaint);
    if (window->erase) {
        BOOL erased = FALSE;
        vx::SendEraseIfPending(*window, paint->hdc, &erased);
        // A zero answer from the handler leaves the background to the painter; with no erase
        // pending fErase stays FALSE.
        paint->fErase = erased ? FALSE : TRUE;
    }
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    // The DC belongs to the PAINTSTRUCT, so this must be the structure that BeginPaint filled.
    DeleteDC(paint->hdc);
    return TRUE;
}
