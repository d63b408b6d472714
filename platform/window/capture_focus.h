// Mouse capture and keyboard focus, one of each for the (single) user-interface thread.
#pragma once

#include "base/types.h"

// Returns the previous capture window. The window losing the capture gets WM_CAPTURECHANGED;
// nothing sends WM_CANCELMODE (that is the host's to send).
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// WM_KILLFOCUS (wParam: the new window) reaches the old focus window, then WM_SETFOCUS (wParam:
// the old window) the new one. Returns the previous focus window; null and no messages for a
// window that does not exist.
HWND SetFocus(HWND window);
HWND GetFocus();
