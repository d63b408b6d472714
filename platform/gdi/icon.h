// Icons and cursors (a cursor is an icon with a hot spot). An icon keeps its own copies of the
// mask and colour bitmaps it was made from; drawing ANDs the mask, then XORs the colour image,
// so the mask's white pixels stay transparent.
#pragma once

#include "gdi/gdi_types.h"

// Without hbmColor the icon is monochrome: hbmMask holds the AND mask over the XOR mask (twice
// the icon's height).
HICON CreateIconIndirect(const ICONINFO* info);
// Fills info with new bitmaps that the caller deletes.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
HICON CopyIcon(HICON icon);
// Width and height 0 take the icon's own size. Flags: DI_MASK, DI_IMAGE, DI_NORMAL; the step
// and flicker-free brush are not used.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flickerFreeBrush,
                UINT flags);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

namespace vx {

// The icon's size in pixels; {0, 0} for a bad handle.
[[nodiscard]] SIZE GetIconSize(HICON icon);

} // namespace vx
