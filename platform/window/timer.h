// Timers on the process clock: WM_TIMER reaches the window when the clock reaches the deadline.
// Driven time (scripts, tests) delivers each timer at its own moment while AdvanceClock runs;
// real time delivers due timers from the queue (PeekMessageA, vx::PumpMessages).
#pragma once

#include <cstdint>
#include <optional>

#include "base/types.h"

using TIMERPROC = void (CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);

// A window's timer with the same id is replaced (and restarts). Periods below 10 ms are 10 ms,
// as the classic system rounds them. A timer needs a window here; returns nonzero on success.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);

namespace vx {

// The clock time of the earliest timer, for a host deciding how long to sleep.
[[nodiscard]] std::optional<std::uint64_t> NextTimerDeadline();

}  // namespace vx
