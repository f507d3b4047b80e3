// Sequences: appended chains that do not drift, joins, inserts, intervals,
// callbacks in time order, and looping sequences.

#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"

namespace tween::testing {
namespace {

// Builds sequences from small steps, moves time by hand with Frame, and compares the animated
// floats and the order of logged events with the expected timeline. Leg and Note both write to the
// fixture's shared events list, so member callbacks, sequence callbacks and notes end up in one
// combined order. Most expectations can be worked out by hand because the legs are linear: the
// value is the share of the leg's time that has passed. A test builds its sequence completely
// before the first Frame, since a sequence that has started refuses new members.
class SequenceTest : public TweenFixture {
protected:
    // A linear step of `value` to `end` that logs its start and completion.
    Tween Leg(float& value, float end, float duration, const std::string& name) {
        // The tween reads and writes the caller's variable through a reference, so that variable
        // must outlive the last frame that moves it. The name is copied into both callbacks.
        return FloatTo(value, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { events.push_back(name + " start"); })
            .OnComplete([this, name] { events.push_back(name + " complete"); });
    }
    void Note(const std::string& what) { events.push_back(what); }
};

TEST_F(SequenceTest, AppendedChainFollowsTheClockWithoutDrift) {
    float x = 0;
    Tween seq = Sequence()
                    .Append(Leg(x, 1, 0.3f, "a"))
                    .Append(Leg(x, 2, 0.3f, "b"))
                    .Append(Leg(x, 3, 0.3f, "c"))
                    .OnComplete([this] { Note("sequence complete"); });
    // Appended lengths add up: three legs of 0.3 s give 0.9 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.9f);
    // 0.07 s frames never land on a boundary; each member still starts
    // from where the one before it ended, at its exact time.
    double clock = 0;
    // Twelve frames reach 0.84 s, just short of the end at 0.9 s, so the sequence is still active
    // after the loop and the thirteenth frame (0.91 s) finishes it.
    for (int frame = 0; frame < 12; ++frame) {
        Frame(0.07f);
        clock += 0.07;
        // One unit of x takes 0.3 s, whichever leg is playing. At 0.35 s leg b has had the 0.05 s
        // left over from leg a, so x is 1 + 0.05 / 0.3, about 1.167. If the leftover were dropped
        // at each boundary, x would fall behind this line.
        EXPECT_NEAR(x, std::min(clock / 0.3, 3.0), 2e-4) << "at " << clock;
    }
    EXPECT_TRUE(seq.IsActive());
    Frame(0.07f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete", "b start", "b complete",
                                                "c start", "c complete", "sequence complete"}));
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceTheirSteps) {
    float a = 0, b = 0, c = 0;
    int ends = 0;
    // Join starts b together with a, and Insert puts c at 0.25 s without moving the end. After the
    // half second put in front, a runs from 0.5 to 1.5, b from 0.5 to 1.0 and c from 0.75 to 1.25.
    // The trailing interval then stretches the total to 2.5 s, which is where the callback sits.
    Tween seq = Sequence()
                    .Append(Leg(a, 1, 1, "a"))
                    .Join(Leg(b, 1, 0.5f, "b"))
                    .Insert(0.25f, Leg(c, 1, 0.5f, "c"))
                    .PrependInterval(0.5f)  // everything moves half a second later
                    .AppendInterval(1)
                    .AppendCallback([&] { ++ends; });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frame(0.5f);  // 1.0
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frame(1.0f);  // 2.0: all members done, the interval still running
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(ends, 0);
    Frame(0.5f);  // 2.5
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneLongFrameRunsEveryStepInTimeOrder) {
    float a = 0, b = 0;
    Sequence()
        .InsertCallback(0, [this] { Note("at 0"); })
        .Append(Leg(a, 1, 1, "a"))
        .InsertCallback(0.5f, [this] { Note("at 0.5"); })
        .AppendCallback([this] { Note("at 1"); })
        .Append(Leg(b, 1, 1, "b"))
        .OnComplete([this] { Note("done"); });
    // The frame is longer than the whole two second sequence, so every step falls due in one
    // update. "a complete", "at 1" and "b start" all share the time 1.0 and are expected in the
    // order they were appended.
    Frame(5);
    EXPECT_EQ(events, (std::vector<std::string>{"at 0", "a start", "at 0.5", "a complete", "at 1",
                                                "b start", "b complete", "done"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, CallbackAtZeroRunsOnTheFirstUpdateNotBefore) {
    Sequence().AppendCallback([this] { Note("now"); });
    EXPECT_TRUE(events.empty());
    // A frame of zero length is enough: the callback waits for an update, not for time to pass.
    Frame(0);
    EXPECT_EQ(events, std::vector<std::string>{"now"});
}

TEST_F(SequenceTest, RestartLoopsRewindTheMembersAndRepeatTheCallbacks) {
    float x = 0;
    int passes = 0;
    Tween seq = Sequence()
                    .Append(Leg(x, 1, 1, "a"))
                    .AppendCallback([&] { ++passes; })
                    .SetLoops(2, LoopType::Restart);
    Frame(1.0f);
    EXPECT_EQ(passes, 1);
    Frame(0.25f);
    // The frame of 1.0 s ended the first pass exactly, so this one is 0.25 s into the second.
    EXPECT_FLOAT_EQ(x, 0.25f);  // second pass started again from 0
    Frame(0.75f);
    EXPECT_EQ(passes, 2);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(seq.IsActive());
    // A member's OnStart runs once for the whole sequence, while its OnComplete runs again on each
    // pass.
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete", "a complete"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheSecondPassBackwards) {
    float x = 0;
    Tween seq = Sequence().Append(Leg(x, 1, 1, "a")).SetLoops(2, LoopType::Yoyo);
    Frame(1.25f);
    // 0.25 s of the backward pass has played, so x has come down from 1 to 0.75.
    EXPECT_FLOAT_EQ(x, 0.75f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, IncrementalLoopsCarryOnFromTheLastPass) {
    float x = 0;
    Sequence().Append(Leg(x, 1, 1, "a")).SetLoops(3, LoopType::Incremental);
    Frame(1.5f);
    // Each pass begins where the last one ended: one full pass gives 1, and half of the second
    // adds 0.5.
    EXPECT_FLOAT_EQ(x, 1.5f);
    Frame(1.5f);
    EXPECT_FLOAT_EQ(x, 3.0f);
}

TEST_F(SequenceTest, EndlessSequenceKeepsLoopingAndEndlessMembersPlayOnce) {
    float x = 0;
    int passes = 0;
    // An endless member would leave the callback behind it without a time to run at, so the member
    // is cut to one pass with a warning. The sequence itself may loop for ever.
    Tween seq = Sequence().Append(Leg(x, 1, 1, "a").SetLoops(-1)).AppendCallback([&] { ++passes; });
    seq.SetLoops(-1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cannot loop for ever"));
    // 3.5 s is three full passes of one second and half of a fourth, hence three callbacks and x
    // at 0.5.
    Frames(7, 0.5f);
    EXPECT_EQ(passes, 3);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(SequenceTest, RefusesChangesAfterItStartedAndStartedMembers) {
    float x = 0, y = 0;
    Tween running = FloatTo(y, 1, 1);
    Frame(0.1f);
    // `running` has already had a frame, so it is refused as a member.
    Tween seq = Sequence().AppendInterval(1).Append(running);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "fresh tween"));
    Frame(0.1f);
    seq.Append(FloatTo(x, 1, 1));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "already started"));
    // The refused tween plays on its own.
    Frame(1);
    EXPECT_FLOAT_EQ(x, 1.0f);

    Tween other = Sequence();
    // A sequence cannot contain itself. This logs the same message as the running tween did, which
    // makes the count 2; the "already started" refusal has its own text and is not counted.
    other.Append(other);
    EXPECT_EQ(
        log.Count("Tween: a sequence member must be a fresh tween that is in no other sequence"),
        2);
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsMembersQuietly) {
    float x = 0;
    Tween leg = Leg(x, 1, 1, "a").OnKill([this] { Note("member kill"); });
    Tween seq = Sequence().Append(leg).OnKill([this] { Note("sequence kill"); });
    Frame(0.5f);
    // Members end with their sequence, but neither their OnComplete nor their OnKill runs. Only
    // the sequence's own OnKill does, and x stays where the last frame left it.
    seq.Kill();
    EXPECT_FALSE(leg.IsActive());
    Frame(1);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "sequence kill"}));
}

TEST_F(SequenceTest, CompleteRunsTheRemainingStepsInOrder) {
    float a = 0, b = 0;
    Tween seq = Sequence()
                    .Append(Leg(a, 1, 1, "a"))
                    .AppendCallback([this] { Note("between"); })
                    .Append(Leg(b, 1, 1, "b"));
    Frame(0.5f);
    // Completing does not simply write end values: the steps still ahead run in time order with
    // their callbacks, as if the time had passed.
    seq.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete", "between", "b start",
                                                "b complete"}));
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneStep) {
    float x = 0, y = 0;
    Tween inner = Sequence().Append(Leg(x, 1, 0.5f, "x1")).Append(Leg(x, 2, 0.5f, "x2"));
    Tween outer = Sequence().Append(inner).Append(Leg(y, 1, 1, "y")).SetLoops(2);
    // Duration counts a single pass, 1 s of inner and 1 s of y, although the sequence loops twice
    // and plays for 4 s.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Frame(0.75f);  // second pass: everything rewound, x half way up its first leg
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // This brings the clock to 4.25 s, past the end of both passes.
    Frame(2);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
}  // namespace tween::testing
