// The process clock in driven mode, and the C run-time time routines on it.
#include <gtest/gtest.h>

#include <vector>

#include "system/clock.h"
#include "system/crt.h"

namespace {

// Checks that a driven clock stands still until AdvanceClock moves it, that the C time routines
// and the tick count follow it, and that subscribed hooks are called along the way. The fixture
// starts each test at a known second with zero ticks and returns to the real clock afterwards,
// because the clock belongs to the process and would otherwise stay driven for later tests.
class DrivenClock : public ::testing::Test {
protected:
    void SetUp() override { vx::SetClockDriven(1000000000); }
    void TearDown() override { vx::SetClockReal(); }
};

TEST_F(DrivenClock, TimeAndTicksMoveOnlyWhenAdvanced) {
    EXPECT_TRUE(vx::Clock::IsDriven());
    std::time_t stored = 0;
    EXPECT_EQ(crt::time(&stored), 1000000000);
    EXPECT_EQ(stored, 1000000000);
    EXPECT_EQ(GetTickCount(), 0u);

    vx::AdvanceClock(999);
    EXPECT_EQ(crt::time(nullptr), 1000000000) << "whole seconds only";
    EXPECT_EQ(GetTickCount(), 999u);
    vx::AdvanceClock(1);
    EXPECT_EQ(crt::time(nullptr), 1000000001);
    // The total is now 999 + 1 + 250 = 1250 ms, which is still one whole second.
    vx::AdvanceClock(250);
    const std::time_t later = crt::time(nullptr);
    EXPECT_EQ(crt::difftime(later, 1000000000), 1.0);
    EXPECT_EQ(crt::difftime(1000000000, later), -1.0);
    EXPECT_LT(crt::difftime(later, later), 1.0) << "the short tooltip delay's test";
    EXPECT_EQ(vx::Clock::Milliseconds(), 1250u);
}

TEST_F(DrivenClock, AdvancingStopsAtEveryDeadlineHooksAskFor) {
    // A 250 ms repeating timer, as the window layer would keep one.
    std::uint64_t next_due = 250;
    std::vector<std::uint64_t> fired;
    std::vector<std::uint64_t> told;
    const vx::ClockSubscription timer = vx::OnClockAdvanced(
        [&](std::uint64_t now) {
            told.push_back(now);
            while (next_due <= now) {
                fired.push_back(now);
                next_due += 250;
            }
        },
        [&] { return std::optional<std::uint64_t>(next_due); });

    // The clock halts at each deadline and asks again, since the hook moves it on by 250. The hook
    // is told of 1000 twice: once as a deadline and once as the end of the advance.
    vx::AdvanceClock(1000);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{250, 500, 750, 1000}));
    EXPECT_EQ(told, (std::vector<std::uint64_t>{250, 500, 750, 1000, 1000}));

    told.clear();
    // The next deadline is 1250, so only the end of this advance is told.
    vx::AdvanceClock(100);
    EXPECT_EQ(told, std::vector<std::uint64_t>{1100});
}

TEST_F(DrivenClock, HooksThatEndAreNotToldAgain) {
    int calls = 0;
    {
        const vx::ClockSubscription hook = vx::OnClockAdvanced([&](std::uint64_t) { ++calls; });
        vx::AdvanceClock(10);
    }
    vx::AdvanceClock(10);
    EXPECT_EQ(calls, 1);

    vx::ClockSubscription self_removing;
    // The hook drops its own subscription while it is being called, so the variable must exist
    // before the lambda that captures it.
    self_removing = vx::OnClockAdvanced([&](std::uint64_t) {
        ++calls;
        self_removing = vx::ClockSubscription();
    });
    vx::AdvanceClock(10);
    vx::AdvanceClock(10);
    EXPECT_EQ(calls, 2);
}

TEST(RealClock, FollowsTheSystemAndCannotBeAdvanced) {
    vx::SetClockReal();
    const std::time_t before = std::time(nullptr);
    const std::time_t now = crt::time(nullptr);
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
    const std::uint64_t ms = vx::Clock::Milliseconds();
    // An hour's advance must have no effect here; only the real time between the two readings may
    // show.
    vx::AdvanceClock(3600 * 1000);
    EXPECT_LT(vx::Clock::Milliseconds() - ms, 3600u * 1000u);
}

}  // namespace
