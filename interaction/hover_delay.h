// The tooltip delay, shared by every button of the process: quick when the pointer left a
// button in the same second, so that moving along a row of buttons shows each tip quickly.
#pragma once

#include <ctime>

#include "base/types.h"
#include "interaction/shared_state.h"

namespace interaction {

// 250 ms when `now` is less than a second after LastLeaveTime, else 1000 ms.
[[nodiscard]] UINT HoverDelay(std::time_t now);

}  // namespace interaction
