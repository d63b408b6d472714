// HIMETRIC (0.01 mm), the unit of extents and picture sizes, and pixels of the 96 dpi screen,
// rounded to the nearest.
#pragma once

#include <cmath>

#include "base/types.h"

namespace vxhost {

inline LONG HimetricFromPixels(LONG pixels) { return static_cast<LONG>(std::lround(pixels * 2540.0 / 96.0)); }
inline LONG PixelsFromHimetric(LONG himetric) { return static_cast<LONG>(std::lround(himetric * 96.0 / 2540.0)); }

}  // namespace vxhost
