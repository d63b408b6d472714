// The pointer: its screen position (the host moves it), the standard cursors and the shape now
// shown. Standard cursors are icons made by the platform; a host shows its own system's shape
// for them by name. Custom cursors are any other icon (gdi/icon.h).
#pragma once

#include <string>

#include "base/types.h"
#include "system/resources.h"

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCEA(32640);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCEA(32641);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCEA(32648);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCEA(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCEA(32651);

// With a null module: the standard cursor of that id (always the same handle), else null.
// Cursor resources of modules are not offered.
HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
// Returns the cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
BOOL GetCursorPos(POINT* point);
// Moves the pointer only; a host that wants windows to see the move uses vx::MovePointer.
BOOL SetCursorPos(int x, int y);

namespace vx {

// "IDC_ARROW" and so on for a standard cursor, empty for any other handle.
[[nodiscard]] std::string StandardCursorName(HCURSOR cursor);
// No cursor shown and the pointer at (-1, -1), as a host starts.
void ResetPointer();

}  // namespace vx
