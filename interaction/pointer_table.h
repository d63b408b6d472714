// The standard pointers that MousePointer 1 to 15 choose; 0 leaves the pointer to the platform
// and 99 uses MouseIcon.
#pragma once

#include "base/types.h"

namespace interaction {

inline constexpr SHORT kCustomPointer = 99;

// The system pointer id of a MousePointer value below 16 (IDC_ARROW for 0, which serves only as
// a fallback), null for any other value.
[[nodiscard]] LPCSTR StandardPointerId(SHORT mousePointer);

}  // namespace interaction
