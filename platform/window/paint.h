// Painting a window: DCs over its surface, the invalid area (kept as one rectangle, the union of
// what was invalidated), BeginPaint/EndPaint, and for hosts the window's pixels composed with
// its children.
#pragma once

#include <memory>

#include "base/types.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;  // TRUE when WM_ERASEBKGND left the background to the painter
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

// A DC over the window's client area (null: the screen). Release it with ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// Null `rect`: the whole client area. The erase flag stays set until the next BeginPaint.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// FALSE when nothing is invalid; `erase` sends WM_ERASEBKGND now if the flag is set.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Sends WM_PAINT now when the window has an invalid area.
BOOL UpdateWindow(HWND window);

// Sends WM_ERASEBKGND first when the erase flag is set, and validates the window; the DC draws
// only inside the invalid area.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

namespace vx {

class Surface;

// Sends WM_PAINT to every window with an invalid area, parents before children.
void PaintInvalidWindows();
[[nodiscard]] bool AnyWindowInvalid();
// The window as it looks (border, client area and its visible child windows drawn over it, all
// from what was last painted), a new surface of the window's size.
[[nodiscard]] std::unique_ptr<Surface> ComposeWindow(HWND window);

}  // namespace vx
