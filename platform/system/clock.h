// The process clock: one time line serves timers, tick counts and calendar time. It runs in
// real time unless a script or test drives it; driven time moves only by AdvanceClock, which
// stops at every deadline a hook asks for on the way, so timers fire at their own moments.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/types.h"

// Milliseconds on the process clock, wrapping at 32 bits.
DWORD GetTickCount();

namespace vx {

class Clock {
public:
    // Milliseconds since the clock started (real: since boot; driven: since SetClockDriven).
    static std::uint64_t Milliseconds();
    // Calendar time in whole seconds since 1970.
    static std::int64_t CalendarSeconds();
    static bool IsDriven();
};

// Drives the clock from `start_seconds` of calendar time (and 0 ms on the time line).
void SetClockDriven(std::int64_t start_seconds);
// Back to real time.
void SetClockReal();
// Moves driven time forward by `ms`, stopping at each hook deadline on the way and telling the
// hooks at each stop and at the end. Real time cannot be moved: then this does nothing.
void AdvanceClock(std::uint64_t ms);

// Keeps a hook registered for its life.
class [[nodiscard]] ClockSubscription {
public:
    ClockSubscription() = default;
    ClockSubscription(const ClockSubscription&) = delete;
    ClockSubscription& operator=(const ClockSubscription&) = delete;
    ClockSubscription(ClockSubscription&& other) noexcept;
    ClockSubscription& operator=(ClockSubscription&& other) noexcept;
    ~ClockSubscription();

private:
    friend ClockSubscription OnClockAdvanced(std::function<void(std::uint64_t)>,
                                             std::function<std::optional<std::uint64_t>()>);
    explicit ClockSubscription(unsigned id) : id_(id) {}
    unsigned id_ = 0;
};

// `advanced(now_ms)` runs whenever driven time has moved. `next_deadline()`, when given, names
// the earliest time (on Milliseconds()'s line) the hook wants to be told about, or nothing.
ClockSubscription OnClockAdvanced(std::function<void(std::uint64_t now_ms)> advanced,
                                  std::function<std::optional<std::uint64_t>()> next_deadline = {});

}  // namespace vx
