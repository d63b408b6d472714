// A decoded icon or cursor made into an HICON: its colour image and its mask as the bitmaps
// CreateIconIndirect takes. The caller owns the result (null when it cannot be made).
#pragma once

#include "gdi/image/ico_file.h"

namespace vx {

HICON CreateIconFromImage(const IconImage& icon);

}  // namespace vx
