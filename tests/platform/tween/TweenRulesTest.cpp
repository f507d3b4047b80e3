// The timing rules every tween follows, as one table: delays, relative mode,
// loops, time bases, zero lengths, and kills with and without completion.

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace tween::testing {
namespace {

// Runs one test body over a table of timing rules. A row describes a tween, how the frames are
// run, an optional outside write or control call part way through, and the state expected at the
// end. FollowsTheRule builds the tween from the row, steps the frames, counts the callbacks and
// compares the totals. Frames are numbered from 1, so the default of -1 for the "after frame"
// fields means that nothing happens.
enum class Action { None, Kill, KillAndComplete, Complete };

// The defaults give a linear tween from 0 to 10 in one second, run for four frames of 0.25 s, so a
// row names only what differs. Expected results default to zero and inactive, so a row must state
// every callback it expects. Designated initialisers have to follow the order of declaration, so
// moving a field here means reordering the rows.
struct RuleCase {
    const char* name;
    // the tween (value starts at `start`, linear ease)
    float duration = 1;
    // Time left over when the delay ends is used in the same frame: a delay of 0.1 s in a frame of
    // 0.25 s leaves 0.15 s, which moves the value to 1.5.
    float delay = 0;
    // Zero plays once, like 1, and any negative count loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    float start = 0;
    float end = 10;
    // the run
    float dt = 0.25f;
    int frames = 4;
    // Scales only the normal clock; unscaled tweens receive dt as it is.
    float timeScale = 1;
    // Shows when the start value is read. With a delay of 0.5 s and a write of 7 after the first
    // frame, the tween starts from 7: half way to 10 is 8.5, and a relative tween ends at 17.
    int changeAfterFrame = -1;  // someone else writes `changeTo` after this frame
    float changeTo = 0;
    Action action = Action::None;
    int actionAfterFrame = -1;
    // what is expected at the end
    float value = 0;
    // Stays 0 for endless tweens, even when they are killed with completion.
    int completes = 0;
    // Counts loops that were played to their end. Jumping there with Complete or Kill(true) adds a
    // completion but no step.
    int steps = 0;
    // Includes the automatic kill after a normal completion, so rows that complete expect 1 here
    // too.
    int kills = 0;
    bool active = false;
};

// A frame that lands exactly on a loop boundary belongs to the next loop while loops remain: 40
// frames of an endless tween are 10 s, giving ten steps and a value back at 0. On the last loop
// the value stays at its end, as the three-loop row shows with 10 after 12 frames.
const RuleCase kRules[] = {
    {.name = "PlaysOnceAndCompletes", .value = 10, .completes = 1, .steps = 1, .kills = 1},
    {.name = "HalfWayHasNotCompleted", .frames = 2, .value = 5, .active = true},
    {.name = "DelayHoldsTheStart", .delay = 0.5f, .frames = 3, .value = 2.5f, .active = true},
    {.name = "DelayLeftoverMovesInTheSameFrame",
     .delay = 0.1f,
     .frames = 1,
     .value = 1.5f,
     .active = true},
    {.name = "RelativeAddsToTheStart",
     .relative = true,
     .start = 3,
     .value = 13,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "RelativeTakesItsStartWhenTheDelayEnds",
     .delay = 0.5f,
     .relative = true,
     .start = 3,
     .frames = 6,
     .changeAfterFrame = 1,
     .changeTo = 7,
     .value = 17,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "StartIsTakenWhenTheDelayEnds",
     .delay = 0.5f,
     .start = 3,
     .changeAfterFrame = 1,
     .changeTo = 7,
     .value = 8.5f,
     .active = true},
    {.name = "RestartLoopsJumpBack",
     .loops = 3,
     .frames = 10,
     .value = 5,
     .steps = 2,
     .active = true},
    {.name = "ThreeLoopsCompleteAfterThreeDurations",
     .loops = 3,
     .frames = 12,
     .value = 10,
     .completes = 1,
     .steps = 3,
     .kills = 1},
    {.name = "YoyoPlaysEverySecondLoopBackwards",
     .loops = 2,
     .loopType = LoopType::Yoyo,
     .frames = 5,
     .value = 7.5f,
     .steps = 1,
     .active = true},
    {.name = "YoyoWithAnEvenCountEndsAtTheStart",
     .loops = 2,
     .loopType = LoopType::Yoyo,
     .frames = 8,
     .value = 0,
     .completes = 1,
     .steps = 2,
     .kills = 1},
    {.name = "IncrementalLoopsAddTheChange",
     .loops = 3,
     .loopType = LoopType::Incremental,
     .frames = 12,
     .value = 30,
     .completes = 1,
     .steps = 3,
     .kills = 1},
    {.name = "EndlessLoopsNeverComplete",
     .loops = -1,
     .frames = 40,
     .value = 0,
     .steps = 10,
     .active = true},
    {.name = "NegativeCountsLoopForEver",
     .loops = -5,
     .frames = 41,
     .value = 2.5f,
     .steps = 10,
     .active = true},
    {.name = "LoopCountZeroPlaysOnce",
     .loops = 0,
     .value = 10,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "ScaledStandsStillAtTimeScaleZero", .timeScale = 0, .value = 0, .active = true},
    {.name = "UnscaledRunsAtTimeScaleZero",
     .unscaled = true,
     .timeScale = 0,
     .value = 10,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "ScaledFollowsTheTimeScale", .timeScale = 0.5f, .value = 5, .active = true},
    {.name = "ZeroDurationCompletesInTheFirstUpdate",
     .duration = 0,
     .dt = 0.016f,
     .frames = 1,
     .value = 10,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "ZeroDurationCompletesWithoutTimePassing",
     .duration = 0,
     .frames = 1,
     .timeScale = 0,
     .value = 10,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "ZeroDurationCompletesWhenItsDelayEnds",
     .duration = 0,
     .delay = 0.5f,
     .frames = 2,
     .value = 10,
     .completes = 1,
     .steps = 1,
     .kills = 1},
    {.name = "KilledRunsNoCompletion",
     .action = Action::Kill,
     .actionAfterFrame = 2,
     .value = 5,
     .kills = 1},
    {.name = "KilledWithCompletionJumpsToTheEnd",
     .action = Action::KillAndComplete,
     .actionAfterFrame = 2,
     .value = 10,
     .completes = 1,
     .kills = 1},
    {.name = "CompleteJumpsToTheEnd",
     .action = Action::Complete,
     .actionAfterFrame = 1,
     .value = 10,
     .completes = 1,
     .kills = 1},
    {.name = "CompleteInTheDelayTakesTheStartFirst",
     .delay = 1,
     .relative = true,
     .start = 3,
     .action = Action::Complete,
     .actionAfterFrame = 1,
     .value = 13,
     .completes = 1,
     .kills = 1},
    {.name = "CompleteLeavesEndlessTweensRunning",
     .loops = -1,
     .frames = 2,
     .action = Action::Complete,
     .actionAfterFrame = 1,
     .value = 5,
     .active = true},
    {.name = "KillWithCompletionOnlyEndsEndlessTweens",
     .loops = -1,
     .frames = 2,
     .action = Action::KillAndComplete,
     .actionAfterFrame = 1,
     .value = 2.5f,
     .kills = 1},
};

// Each row gets its own fixture, and with it a new manager, so no tween carries over between rows.
class TweenRulesTest : public TweenFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TweenRulesTest, FollowsTheRule) {
    const RuleCase& c = GetParam();
    float value = c.start;
    int completes = 0, steps = 0, kills = 0;
    // The setters are called for every row, so default values such as a delay of 0 go through the
    // same calls as the special ones.
    Tween t = FloatTo(value, c.end, c.duration)
                  .SetEase(Ease::Linear)
                  .SetDelay(c.delay)
                  .SetLoops(c.loops, c.loopType)
                  .SetRelative(c.relative)
                  .SetUpdate(c.unscaled)
                  .OnComplete([&] { ++completes; })
                  .OnStepComplete([&] { ++steps; })
                  .OnKill([&] { ++kills; });
    for (int frame = 1; frame <= c.frames; ++frame) {
        Frame(c.dt, c.timeScale);
        // Written after the update, so the tween can notice it only if it has yet to read its
        // start value.
        if (frame == c.changeAfterFrame) value = c.changeTo;
        if (frame == c.actionAfterFrame) {
            // The loop goes on stepping after a kill, so a callback that ran a second time would
            // show up in the counts.
            if (c.action == Action::Kill) t.Kill();
            if (c.action == Action::KillAndComplete) t.Kill(true);
            if (c.action == Action::Complete) t.Complete();
        }
    }
    EXPECT_NEAR(value, c.value, 1e-4f);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(kills, c.kills);
    EXPECT_EQ(t.IsActive(), c.active);
}

// The row's name becomes part of the test name, so it must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TweenRulesTest, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tween::testing
