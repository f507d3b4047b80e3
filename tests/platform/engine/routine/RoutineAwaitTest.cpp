// Where each awaitable resumes a routine, on a clock of 0.25 s frames with
// one fixed step per frame.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "RoutineFixture.h"
#include "engine/routine/AsyncOperation.h"

namespace routine_test {
namespace {

using engine::Routine;
using engine::Time;

// Finishes by frame number: done from frame doneAt_ onwards. A value of 0 is done before the first
// frame, since the count starts there.
class FrameOperation : public engine::AsyncOperation {
public:
    explicit FrameOperation(int64_t doneAt) : doneAt_(doneAt) {}
    bool isDone() const override { return Time::frameCount() >= doneAt_; }

private:
    int64_t doneAt_;
};

// The awaitable is a parameter by value, so it lives in the coroutine's frame for as long as the
// wait lasts. It is moved into co_await because a Routine is handed over and not copied.
template <class Awaitable>
Routine AwaitOnce(Awaitable awaitable, std::vector<Stamp>* out) {
    co_await std::move(awaitable);
    out->push_back(Now());
}

// Stamps before it ends, so in a table case its stamp comes ahead of that of the routine awaiting
// it.
Routine Child(engine::NextFrame wait, std::vector<Stamp>* out) {
    co_await wait;
    out->push_back(Now());
}

// Does not suspend; co_return is what makes it a coroutine at all.
Routine QuickChild(std::vector<Stamp>* out) {
    out->push_back(Now());
    co_return;
}

// make is a plain function pointer, so the lambdas in the table can't capture and get the stamp
// list as an argument.
struct AwaitCase {
    const char* name;
    Routine (*make)(std::vector<Stamp>*);
    Stamp resumes;
};

using RoutineAwaitTest = RoutineFixture;

// Each frame runs fixed, update, frame, end. A wait begun in frame 1's update has missed that
// frame's fixed phase, so FixedStep comes in frame 2, while EndOfFrame and a condition already
// true still come in frame 1. Timed waits end at the first frame at or past their due time: 0.25 +
// 0.5 = 0.75 s is frame 3, but 0.25 + 0.6 = 0.85 s has to wait for frame 4 at 1.0 s. Zero and
// negative times still cost one frame.
TEST_F(RoutineAwaitTest, EachAwaitableResumesInItsPhase) {
    // Every routine starts in frame 1's Update at 0.25 s (scaled and real).
    const AwaitCase cases[] = {
        {"NextFrame", [](auto* out) { return AwaitOnce(engine::NextFrame{}, out); }, {2, "frame"}},
        {"EndOfFrame", [](auto* out) { return AwaitOnce(engine::EndOfFrame{}, out); }, {1, "end"}},
        {"FixedStep", [](auto* out) { return AwaitOnce(engine::FixedStep{}, out); }, {2, "fixed"}},
        {"WaitForSeconds 0",
         [](auto* out) { return AwaitOnce(engine::WaitForSeconds{0}, out); },
         {2, "frame"}},
        {"WaitForSeconds -1",
         [](auto* out) { return AwaitOnce(engine::WaitForSeconds{-1}, out); },
         {2, "frame"}},
        {"WaitForSeconds 0.5",
         [](auto* out) { return AwaitOnce(engine::WaitForSeconds{0.5f}, out); },
         {3, "frame"}},
        {"WaitForSeconds 0.6",
         [](auto* out) { return AwaitOnce(engine::WaitForSeconds{0.6f}, out); },
         {4, "frame"}},
        {"WaitForSecondsRealtime 0",
         [](auto* out) { return AwaitOnce(engine::WaitForSecondsRealtime{0}, out); },
         {2, "frame"}},
        {"WaitForSecondsRealtime 0.5",
         [](auto* out) { return AwaitOnce(engine::WaitForSecondsRealtime{0.5f}, out); },
         {3, "frame"}},
        {"WaitUntil true",
         [](auto* out) { return AwaitOnce(engine::WaitUntil{[] { return true; }}, out); },
         {1, "frame"}},
        {"WaitUntil frame 3",
         [](auto* out) {
             // The condition is checked in the frame phase of frames 1, 2 and 3 and first holds in
             // the third.
             return AwaitOnce(engine::WaitUntil{[] { return Time::frameCount() >= 3; }}, out);
         },
         {3, "frame"}},
        {"WaitWhile false",
         [](auto* out) { return AwaitOnce(engine::WaitWhile{[] { return false; }}, out); },
         {1, "frame"}},
        {"WaitWhile before frame 4",
         [](auto* out) {
             // The reverse of WaitUntil: true in frames 1 to 3, so the routine goes on in frame 4.
             return AwaitOnce(engine::WaitWhile{[] { return Time::frameCount() < 4; }}, out);
         },
         {4, "frame"}},
        {"async op done in frame 2",
         [](auto* out) { return AwaitOnce(std::make_shared<FrameOperation>(2), out); },
         {2, "frame"}},
        {"async op already done",
         [](auto* out) { return AwaitOnce(std::make_shared<FrameOperation>(0), out); },
         {1, "frame"}},
        {"null async op",
         [](auto* out) { return AwaitOnce(std::shared_ptr<FrameOperation>(), out); },
         {1, "frame"}},
        {"child waiting a frame",
         [](auto* out) { return AwaitOnce(Child(engine::NextFrame{}, out), out); },
         {2, "frame"}},
        {"child that does not wait",
         [](auto* out) { return AwaitOnce(QuickChild(out), out); },
         {1, "update"}},
    };
    for (const AwaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the frame count again for each case, so the first Frame below is frame 1 as the
        // table assumes. The scheduler is shared by all cases, which is why each must leave
        // nothing running.
        Time::Reset(&clock);
        Time::SetFixedDeltaTime(0.25f);
        std::vector<Stamp> stamps;
        engine::RoutineId id;
        // Started inside the callback so that the phase reads "update" while the routine runs to
        // its first wait. A child that does not wait is stamped with that phase.
        Frame([&] { id = sched.Start(owner.get(), c.make(&stamps)); });
        // A routine that ended within frame 1 is no longer running, but then it must have left a
        // stamp.
        EXPECT_TRUE(sched.IsRunning(id) || !stamps.empty());
        // Runs up to frame 5, one past the latest resumption in the table.
        Frames(4);
        ASSERT_FALSE(stamps.empty());
        // The child cases leave two stamps. The last belongs to the awaiting routine, which is the
        // one under test.
        EXPECT_EQ(stamps.back(), c.resumes);
        EXPECT_FALSE(sched.IsRunning(id));
    }
    EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(RoutineAwaitTest, AwaitingAnOperationByReference) {
    // Lives on the test's stack and is awaited in place, so it must outlast the wait. It does, as
    // the routine ends in frame 3 of 4.
    FrameOperation op(3);
    std::vector<Stamp> stamps;
    // Everything comes in as parameters, which are copied into the coroutine's frame. Captures
    // would stay in the lambda object and be reached through it.
    auto wait = [](FrameOperation* op, std::vector<Stamp>* out) -> Routine {
        co_await *op;
        out->push_back(Now());
    };
    sched.Start(owner.get(), wait(&op, &stamps));
    Frames(4);
    EXPECT_EQ(stamps, (std::vector<Stamp>{{3, "frame"}}));
}

// Waits one second of scaled time, then notes the frame.
Routine CountScaledAndReal(std::vector<std::string>* out) {
    co_await engine::WaitForSeconds{1.0f};
    out->push_back("scaled at " + std::to_string(Time::frameCount()));
}

// The same wait on real time, which the time scale does not touch.
Routine CountReal(std::vector<std::string>* out) {
    co_await engine::WaitForSecondsRealtime{1.0f};
    out->push_back("real at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineAwaitTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealtimeRunsOn) {
    std::vector<std::string> events;
    Time::SetTimeScale(0);
    sched.Start(owner.get(), CountScaledAndReal(&events));
    sched.Start(owner.get(), CountReal(&events));
    // The real wait is over after 4 x 0.25 s, in frame 4. The scaled wait has not moved at all.
    Frames(6);  // 1.5 s real, 0 s scaled
    EXPECT_EQ(events, std::vector<std::string>{"real at 4"});
    Time::SetTimeScale(2);
    // Frames 7 and 8 add 0.5 s each, which completes the scaled second in frame 8.
    Frames(2);  // 0.5 s scaled per frame
    EXPECT_EQ(events, (std::vector<std::string>{"real at 4", "scaled at 8"}));
}

TEST_F(RoutineAwaitTest, RealtimeWaitCountsAStallTheFrameDeltaCuts) {
    std::vector<std::string> events;
    sched.Start(owner.get(), CountReal(&events));
    sched.Start(owner.get(), CountScaledAndReal(&events));
    // Five real seconds pass in one frame, so the real wait ends in frame 1. The cut delta stays
    // below one second, so the scaled wait goes on.
    Frame({}, 5.0);  // the frame delta is capped, real time is not
    EXPECT_EQ(events, std::vector<std::string>{"real at 1"});
}

// Fails after its wait, so the exception arises in a scheduler pass and not inside Start.
Routine Grandchild(std::vector<std::string>* out, bool fail) {
    out->push_back("grandchild begins");
    co_await engine::EndOfFrame{};
    if (fail) throw std::runtime_error("grandchild failed");
    out->push_back("grandchild ends " + std::string(CurrentPhase()));
}

// Has no handler, so a failure below passes through it and its last line is not reached.
Routine Middle(std::vector<std::string>* out, bool fail) {
    out->push_back("middle begins");
    co_await Grandchild(out, fail);
    out->push_back("middle ends");
}

Routine Parent(std::vector<std::string>* out, bool fail) {
    co_await Middle(out, fail);
    out->push_back("parent resumes in frame " + std::to_string(Time::frameCount()));
    co_await engine::NextFrame{};
    out->push_back("parent ends in frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineAwaitTest, NestedRoutinesResumeTheirParentWhenTheyEnd) {
    std::vector<std::string> events;
    auto id = sched.Start(owner.get(), Parent(&events, false));
    // Start runs the chain at once, down to the first real wait, so both lines are there before
    // any frame has run.
    EXPECT_EQ(events, (std::vector<std::string>{"middle begins", "grandchild begins"}));
    Frames(3);
    // "ends end" carries the name of the end phase. Middle and Parent go on in that same phase of
    // frame 1, with no frame lost per level; Parent's own NextFrame then leads to frame 2.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "middle begins", "grandchild begins", "grandchild ends end",
                          "middle ends", "parent resumes in frame 1", "parent ends in frame 2"}));
    EXPECT_FALSE(sched.IsRunning(id));
}

TEST_F(RoutineAwaitTest, ChildExceptionReachesTheAwaitingRoutine) {
    std::vector<std::string> events;
    auto catching = [](std::vector<std::string>* out) -> Routine {
        try {
            co_await Middle(out, true);
        } catch (const std::runtime_error& e) {
            out->push_back(std::string("caught ") + e.what());
        }
        // This wait stands outside the handler because C++ does not allow co_await in a catch
        // block.
        co_await engine::NextFrame{};
        out->push_back("goes on");
    };
    sched.Start(owner.get(), catching(&events));
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"middle begins", "grandchild begins",
                                                "caught grandchild failed", "goes on"}));
    EXPECT_TRUE(log.Lines(engine::LogType::Exception).empty());

    // Uncaught, it ends the whole chain and is logged once.
    events.clear();
    // The log is not cleared in between, so the single line expected below also shows that the
    // caught failure added none.
    auto id = sched.Start(owner.get(), Parent(&events, true));
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"middle begins", "grandchild begins"}));
    EXPECT_EQ(log.Lines(engine::LogType::Exception), std::vector<std::string>{"grandchild failed"});
    EXPECT_FALSE(sched.IsRunning(id));
}

}  // namespace
}  // namespace routine_test
