/*
 * Timers live in one table keyed by window and id, and become WM_TIMER messages in TakeDueTimer.
 * The first SetTimer subscribes to the clock, which from then on can ask for the next deadline and
 * have due timers dispatched as it advances. Callers of TakeDueTimer draw on the same table, and
 * taking a timer reschedules it, so a deadline is not delivered twice.
 */
#include "window/timer.h"

#include <algorithm>
#include <map>

#include "system/clock.h"
#include "window/message.h"
#include "window/window_object.h"

namespace vx {
namespace {

struct Timer {
    UINT elapse;
    // Absolute clock time in milliseconds, not a remaining delay.
    std::uint64_t due;
    TIMERPROC proc;
};

using TimerKey = std::pair<std::uintptr_t, UINT_PTR>;

struct Timers {
    std::map<TimerKey, Timer> byWindow;
    ClockSubscription clock;

    // Never destroyed: the table may be made before the clock's subscriptions, and its own
    // subscription must not outlive them at exit.
    static Timers& Instance() {
        static Timers& timers = *new Timers;
        return timers;
    }
};

// Driven time stops at every deadline; each stop delivers what has fallen due by then.
void DeliverDue(std::uint64_t now) {
    // The loop ends because each taken timer moves at least 10 ms past `now`. A handler may set or
    // kill timers, since every round searches the table afresh.
    MSG msg;
    while (TakeDueTimer(nullptr, now, &msg)) DispatchMessageA(&msg);
}

void SubscribeOnce() {
    auto& timers = Timers::Instance();
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    timers.clock = OnClockAdvanced([](std::uint64_t now) { DeliverDue(now); },
                                   [] { return NextTimerDeadline(); });
}

}  // namespace

std::optional<std::uint64_t> NextTimerDeadline() {
    std::optional<std::uint64_t> earliest;
    // The map is ordered by window and id, not by deadline, so every entry has to be looked at.
    for (const auto& [key, timer] : Timers::Instance().byWindow)
        if (!earliest || timer.due < *earliest) earliest = timer.due;
    return earliest;
}

// A null window matches the timers of all windows. The earliest deadline wins, and equal ones go
// in key order. A 50 ms timer due at 100 but taken at 230 is next due at 280.
bool TakeDueTimer(HWND window, std::uint64_t now, MSG* msg) {
    auto& byWindow = Timers::Instance().byWindow;
    auto earliest = byWindow.end();
    for (auto it = byWindow.begin(); it != byWindow.end(); ++it) {
        bool mine = !window || it->first.first == reinterpret_cast<std::uintptr_t>(window);
        if (mine && it->second.due <= now && (earliest == byWindow.end() || it->second.due < earliest->second.due))
            earliest = it;
    }
    if (earliest == byWindow.end()) return false;
    // One WM_TIMER however late: the next one is a period after this delivery.
    earliest->second.due = now + earliest->second.elapse;
    *msg = MSG{reinterpret_cast<HWND>(earliest->first.first), WM_TIMER, earliest->first.second,
               reinterpret_cast<LPARAM>(earliest->second.proc), static_cast<DWORD>(now), POINT{}};
    return true;
}

// Part of removing a window, so that no WM_TIMER is made for a handle that is gone.
void KillWindowTimers(HWND window) {
    std::erase_if(Timers::Instance().byWindow,
                  [window](const auto& entry) { return entry.first.first == reinterpret_cast<std::uintptr_t>(window); });
}

}  // namespace vx

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (!IsWindow(window)) return 0;
    vx::SubscribeOnce();
    UINT period = std::max(elapse, 10u);
    vx::Timers::Instance().byWindow[{reinterpret_cast<std::uintptr_t>(window), id}] =
        vx::Timer{period, vx::Clock::Milliseconds() + period, proc};
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    return vx::Timers::Instance().byWindow.erase({reinterpret_cast<std::uintptr_t>(window), id}) ? TRUE : FALSE;
}
