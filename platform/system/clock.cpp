/*
 * Answers time queries from either the system clocks or a driven time line, and notifies
 * registered hooks as the driven one moves. AdvanceClock repeatedly asks the hooks for their next
 * deadline, jumps to the earliest, tells them all and asks again until none is left before the
 * target. A subscription holds only the hook's id and removes the hook when it is destroyed. All
 * of this shares one ClockState without a lock.
 */
#include "system/clock.h"

#include <chrono>
#include <ctime>
#include <map>
#include <utility>
#include <vector>

namespace vx {
namespace {

struct Hook {
    std::function<void(std::uint64_t)> advanced;
    std::function<std::optional<std::uint64_t>()> next_deadline;
};

// The clock belongs to the user-interface thread, like the timers it serves.
struct ClockState {
    bool driven = false;
    std::int64_t start_seconds = 0;
    std::uint64_t driven_ms = 0;
    // Incremented before use, so the first id is 1 and 0 can mean a subscription that holds no
    // hook.
    unsigned last_hook_id = 0;
    std::map<unsigned, Hook> hooks;

    static ClockState& Instance() {
        static ClockState state;
        return state;
    }
};

// Hooks may come and go while they are told: work from a list of ids.
void TellHooks(std::uint64_t now) {
    auto& state = ClockState::Instance();
    std::vector<unsigned> ids;
    for (const auto& [id, hook] : state.hooks) ids.push_back(id);
    for (const unsigned id : ids) {
        // Looked up again because an earlier hook may have removed this one. A hook added during
        // the round is not in `ids` and is first told at the next stop.
        const auto it = state.hooks.find(id);
        if (it != state.hooks.end() && it->second.advanced) {
            auto advanced = it->second.advanced;  // the hook may unregister itself
            advanced(now);
        }
    }
}

// The earliest deadline in the range (after, until]. Leaving out `after` itself keeps AdvanceClock
// moving: a hook that still names the current time would otherwise stop it there forever.
std::optional<std::uint64_t> EarliestDeadline(std::uint64_t after, std::uint64_t until) {
    std::optional<std::uint64_t> earliest;
    for (const auto& [id, hook] : ClockState::Instance().hooks) {
        if (!hook.next_deadline) continue;
        const auto deadline = hook.next_deadline();
        if (deadline && *deadline > after && *deadline <= until && (!earliest || *deadline < *earliest)) earliest = deadline;
    }
    return earliest;
}

}  // namespace

std::uint64_t Clock::Milliseconds() {
    const auto& state = ClockState::Instance();
    if (state.driven) return state.driven_ms;
    const auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_boot).count());
}

std::int64_t Clock::CalendarSeconds() {
    const auto& state = ClockState::Instance();
    // Whole seconds, rounded down: a start of 1000 with 2500 ms driven gives 1002.
    if (state.driven) return state.start_seconds + static_cast<std::int64_t>(state.driven_ms / 1000);
    return static_cast<std::int64_t>(std::time(nullptr));
}

bool Clock::IsDriven() { return ClockState::Instance().driven; }

// Registered hooks stay registered and are not told about the jump back to 0 ms.
void SetClockDriven(std::int64_t start_seconds) {
    auto& state = ClockState::Instance();
    state.driven = true;
    state.start_seconds = start_seconds;
    state.driven_ms = 0;
}

void SetClockReal() { ClockState::Instance().driven = false; }

void AdvanceClock(std::uint64_t ms) {
    auto& state = ClockState::Instance();
    if (!state.driven) return;
    const std::uint64_t target = state.driven_ms + ms;
    // From 100 ms, advancing by 50 with deadlines at 120 and 150 stops at 120 and then at 150. The
    // final call below then reports 150 a second time, so a hook must accept the same time twice.
    while (const auto deadline = EarliestDeadline(state.driven_ms, target)) {
        state.driven_ms = *deadline;
        TellHooks(state.driven_ms);
        if (!state.driven) return;  // a hook went back to real time
    }
    state.driven_ms = target;
    TellHooks(target);
}

ClockSubscription::ClockSubscription(ClockSubscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ClockSubscription& ClockSubscription::operator=(ClockSubscription&& other) noexcept {
    if (this != &other) {
        // The hook held so far is unregistered first; once id_ is overwritten nothing could remove
        // it.
        if (id_) ClockState::Instance().hooks.erase(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ClockSubscription::~ClockSubscription() {
    if (id_) ClockState::Instance().hooks.erase(id_);
}

ClockSubscription OnClockAdvanced(std::function<void(std::uint64_t)> advanced,
                                  std::function<std::optional<std::uint64_t>()> next_deadline) {
    auto& state = ClockState::Instance();
    const unsigned id = ++state.last_hook_id;
    state.hooks.emplace(id, Hook{std::move(advanced), std::move(next_deadline)});
    return ClockSubscription(id);
}

}  // namespace vx

DWORD GetTickCount() { return static_cast<DWORD>(vx::Clock::Milliseconds()); }
