// Handles, callbacks and control: stale handles, callback order, re-entrant
// callbacks, pause/rewind/restart/goto, custom eases and the value kinds.

#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/math/AnimationCurve.h"

namespace tween::testing {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

using TweenControlTest = TweenFixture;

TEST_F(TweenControlTest, CallbacksRunInOrderOverLoopsAndKill) {
    float x = 0;
    FloatTo(x, 1, 0.5f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart([this] { events.push_back("start"); })
        .OnUpdate([this] { events.push_back("update"); })
        .OnStepComplete([this] { events.push_back("step"); })
        .OnComplete([this] { events.push_back("complete"); })
        .OnKill([this] { events.push_back("kill"); });
    Frames(5, 0.25f);  // the delay, then two loops of two frames each
    // Start comes once, not once per loop. A step is reported for the last loop too, ahead of
    // complete, and kill comes last because a finished tween is killed automatically.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "step", "update",
                                                "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenControlTest, StaleHandleDoesNothingEvenWhenItsSlotIsReused) {
    float a = 0, b = 0;
    Tween old = FloatTo(a, 1, 0.1f);
    Frame(0.2f);
    EXPECT_FALSE(old.IsActive());
    Tween fresh = FloatTo(b, 1, 1).SetEase(Ease::Linear);
    // The test depends on this: unless the new tween takes over the old one's slot, the calls on
    // the stale handle could not hit it by mistake and would prove nothing.
    EXPECT_EQ(fresh.Slot(), old.Slot());
    old.Pause().SetLoops(-1).Kill();
    Frame(1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Tween none;
    none.SetEase(Ease::InQuad).Complete();  // a handle never made is as harmless
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenControlTest, HandleOfAManagerThatIsGoneIsHarmless) {
    float x = 0;
    Tween orphan;
    {
        // The manager is destroyed at the end of this block while `orphan` lives on. The fixture's
        // own manager is made current again straight afterwards, so nothing goes on using the
        // destroyed one.
        TweenManager temporary;
        TweenManager::SetCurrent(&temporary);
        orphan = FloatTo(x, 1, 1);
    }
    TweenManager::SetCurrent(&manager);
    orphan.Complete();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_FLOAT_EQ(x, 0.0f);
}

TEST_F(TweenControlTest, CallbacksMayKillAndMakeTweensWhileTheyRun) {
    float a = 0, b = 0, c = 0;
    FloatTo(a, 1, 0.5f).OnComplete([&] {
        // Runs in the middle of the manager's update, while b and `self` are still in it. The
        // tween made on the next line must survive, since it did not exist when KillAll ran.
        KillAll();
        FloatTo(c, 1, 0.5f).SetEase(Ease::Linear);
    });
    FloatTo(b, 1, 1).OnKill([this] { events.push_back("b killed"); });
    Tween self = FloatTo(c, 5, 1);
    // Set in a separate statement because the callback needs the finished handle, which it
    // captures by reference.
    self.OnUpdate([&self] { self.Kill(); });
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"b killed"});
    // The new tween does not move in the frame that made it; those 0.5 s would have finished it
    // already.
    EXPECT_EQ(manager.ActiveCount(), 1);  // only the tween made by the callback
    Frame(0.25f);
    // The new tween takes 0.5 s from 0 to 1, so one frame of 0.25 s brings c to 0.5.
    EXPECT_FLOAT_EQ(c, 0.5f * 0.5f + 0.5f * 0.5f);  // from where `self` left c, half way
}

TEST_F(TweenControlTest, UpdateFromInsideACallbackIsRefused) {
    float x = 0;
    // If the nested update were carried out, its full second would finish the tween. x at 0.25
    // shows that only the outer frame counted.
    FloatTo(x, 1, 1).SetEase(Ease::Linear).OnUpdate([this] { manager.Update(1, 1); });
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(log.Count("Tween: Update called from inside a tween callback is ignored"), 1);
}

TEST_F(TweenControlTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    float a = 0, b = 0;
    FloatTo(a, 1, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
    FloatTo(b, 1, 0.5f);
    // Both tweens end in this frame. The exception from the first must not keep the second from
    // reaching its end.
    Frame(0.5f);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "boom"));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

// A setter that throws, between two tweens that do not: mid-loop (the
// inline case) and on its last frame (the completing case), in two frames.
TEST_F(TweenControlTest, ThrowingSetterIsLoggedAndEveryOtherTweenMoves) {
    float before = 0, after = 0;
    int updates = 0;
    FloatTo(before, 1, 1).SetEase(Ease::Linear);
    // The setter throws on every call. The tween still keeps its time, runs OnUpdate and ends on
    // schedule, which is why two updates and an empty manager are expected below.
    To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter boom"); }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&updates] { ++updates; });
    FloatTo(after, 1, 1).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(before, 0.5f);
    EXPECT_FLOAT_EQ(after, 0.5f);
    EXPECT_EQ(updates, 1);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(before, 1.0f);
    EXPECT_FLOAT_EQ(after, 1.0f);
    EXPECT_EQ(updates, 2);
    // One exception for each of the two frames.
    EXPECT_EQ(log.Lines(engine::LogType::Exception), (std::vector<std::string>(2, "setter boom")));
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenControlTest, PauseRewindRestartAndGoto) {
    float x = 0;
    // Without SetAutoKill(false) the tween would be killed on completion, and the handle could not
    // restart it.
    Tween t = FloatTo(x, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
    Frames(3, 0.5f);  // delay, then half way... and on to the end
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0.0f);
    Frame(0.75f);
    // Of the 0.75 s, 0.5 s went into the delay, leaving 0.25 s of movement towards 10.
    EXPECT_FLOAT_EQ(x, 2.5f);  // the delay counted again
    t.Pause();
    Frame(1);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.Play();
    // The position is measured from the end of the delay: 0.8 s of a one second tween to 10 is 8.
    // The next frame carries on from there.
    t.Goto(0.8f, true);
    EXPECT_FLOAT_EQ(x, 8.0f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(x, 9.0f);
    // Rewind also stops the tween, so the five seconds that follow change nothing until Restart.
    t.Rewind();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    Frame(5);
    EXPECT_FLOAT_EQ(x, 0.0f);
    t.Restart(false);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);  // no delay this time
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControlTest, AnimationCurveEasesAndAKeylessCurveFallsBackToLinear) {
    float curved = 0, keyless = 0;
    // The curve rises from 0 to 2 over its length, so it doubles linear progress: 0.5 after a
    // quarter of the time. Its values are not clamped to 1.
    FloatTo(curved, 1, 1).SetEase(engine::AnimationCurve::Linear(0, 0, 1, 2));
    FloatTo(keyless, 1, 1).SetEase(engine::AnimationCurve());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no keys"));
    Frame(0.25f);
    EXPECT_FLOAT_EQ(curved, 0.5f);
    EXPECT_FLOAT_EQ(keyless, 0.25f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(curved, 2.0f);  // the curve's own end value
    EXPECT_FLOAT_EQ(keyless, 1.0f);
}

TEST_F(TweenControlTest, VectorColourAndRelativeVectorTweens) {
    Vector3 position(1, 2, 3);
    Color colour(0, 0, 0, 0);
    // With SetRelative the end value is an offset. Half of (10, 0, -2) added to (1, 2, 3) gives
    // (6, 2, 2). The colour tween below is absolute.
    To([&] { return position; }, [&](const Vector3& v) { position = v; }, Vector3(10, 0, -2), 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    To([&] { return colour; }, [&](const Color& c) { colour = c; }, Color(1, 0.5f, 0, 1), 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_TRUE(position.ExactlyEquals(Vector3(6, 2, 2)));
    EXPECT_FLOAT_EQ(colour.g, 0.25f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

TEST_F(TweenControlTest, QuaternionTakesTheShorterArc) {
    Quaternion rotation = Quaternion::identity;
    To([&] { return rotation; }, [&](const Quaternion& q) { rotation = q; },
       Quaternion::Euler(0, 0, 270), 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.5f);
    // 270 degrees one way is 90 the other: half way is 45 degrees back.
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 0, -45)), 0.0f, 0.05f);
    Frame(0.5f);
    // The tween arrives by way of -90 degrees. Comparing the angle between poses accepts that,
    // where comparing Euler numbers would not.
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 0, 270)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace tween::testing
