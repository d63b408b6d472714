// Text positions are summed in 64 bits and kept as LONG: a long text in a large font can pass the
// 32-bit range, and a position past it stays at its edge instead of wrapping.
#pragma once

#include "base/types.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vx {

[[nodiscard]] constexpr LONG ClampedLong(std::int64_t value)
{
    return static_cast<LONG>(std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(),
                                                      std::numeric_limits<LONG>::max()));
}

}  // namespace vx
