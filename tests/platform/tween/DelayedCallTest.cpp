// Delayed calls: their time base, zero delays, and kills before they fire.

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween::testing {
namespace {

using DelayedCallTest = TweenFixture;

TEST_F(DelayedCallTest, FiresOnceWhenItsDelayHasPassed) {
    int calls = 0;
    Tween call = DelayedCall(0.5f, [&] { ++calls; });
    Frame(0.25f);
    EXPECT_EQ(calls, 0);
    // Two frames of 0.25 s reach the delay exactly, and that is enough to fire.
    Frame(0.25f);
    EXPECT_EQ(calls, 1);
    Frames(4, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(DelayedCallTest, TimeBaseDecidesWhetherTheTimeScaleHoldsItBack) {
    int unscaled = 0, scaled = 0;
    DelayedCall(0.5f, [&] { ++unscaled; });  // unscaled unless told otherwise
    DelayedCall(
        0.5f, [&] { ++scaled; }, false);
    // One second passes at time scale 0. The unscaled call sees all of it, the scaled one none, so
    // the latter still needs its full 0.5 s afterwards.
    Frames(4, 0.25f, 0.0f);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    Frames(2, 0.25f, 1.0f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(DelayedCallTest, ZeroDelayRunsAtTheNextUpdateNeverInsideTheCall) {
    int calls = 0;
    DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // No time passes here, yet an update is enough for a zero delay.
    Frame(0, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ACallMadeByACallbackFirstRunsInTheNextUpdate) {
    DelayedCall(0, [this] {
        events.push_back("first");
        // The new call is due at once but waits for the next update, so a callback that schedules
        // itself again cannot keep one update busy forever.
        DelayedCall(0, [this] { events.push_back("second"); });
    });
    Frame(0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"first"});
    Frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DelayedCallTest, KilledByTargetOrIdBeforeItFiresNeverRuns) {
    Target owner;
    int calls = 0;
    DelayedCall(0.5f, [&] { ++calls; }).SetTarget(&owner);
    DelayedCall(0.5f, [&] { ++calls; }).SetId("later");
    Tween third = DelayedCall(0.5f, [&] { ++calls; });
    EXPECT_TRUE(IsTweening(&owner));
    // Kill returns how many tweens it ended; the other two calls have no such target and go on.
    EXPECT_EQ(Kill(&owner), 1);
    EXPECT_EQ(Kill("later"), 1);
    third.Kill();
    Frames(4, 0.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, CompletingRunsTheCallAtOnce) {
    int calls = 0;
    DelayedCall(5, [&] { ++calls; }).SetId(3);
    // Completing skips the remaining five seconds but still runs the callback, unlike a kill.
    EXPECT_EQ(Complete(3), 1);
    EXPECT_EQ(calls, 1);
    Frame(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, NegativeDelayRunsAtTheNextUpdate) {
    int calls = 0;
    DelayedCall(-1, [&] { ++calls; });
    Frame(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tween::testing
