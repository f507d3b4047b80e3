// How routines end: owner gone, stopped from outside and from inside,
// exceptions, refused starts, and the rule that a pass resumes each routine
// at most once.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutineFixture.h"

namespace routine_test {
namespace {

using engine::Routine;
using engine::RoutineId;
using engine::Time;

using RoutineSchedulerTest = RoutineFixture;

// The guard is built when the body starts and sets the flag when the frame goes, whether the
// routine finished or was dropped. The counter tells the two apart: it stays at 0 unless the wait
// was resumed.
template <class Awaitable>
Routine GuardedWait(Awaitable awaitable, bool* destroyed, int* resumed) {
    Guard guard{destroyed};
    co_await awaitable;
    ++*resumed;
}

// Two nested frames with a guard each, to show that ending the outer routine takes the inner one
// along. A full run would add 2 to the counter.
Routine GuardedChain(bool* outer, bool* inner, int* resumed) {
    Guard guard{outer};
    co_await GuardedWait(engine::NextFrame{}, inner, resumed);
    ++*resumed;
}

// The time scale belongs to the case because at 0 no fixed step comes, so that pass can't be the
// one that finds the owner gone.
struct OwnerGoneCase {
    const char* name;
    Routine (*make)(bool* destroyed, int* resumed);
    float timeScale;
};

TEST_F(RoutineSchedulerTest, RoutineOfADestroyedOwnerNeverResumesAndLosesItsLocals) {
    const OwnerGoneCase cases[] = {
        {"NextFrame", [](bool* d, int* r) { return GuardedWait(engine::NextFrame{}, d, r); }, 1},
        {"EndOfFrame", [](bool* d, int* r) { return GuardedWait(engine::EndOfFrame{}, d, r); }, 1},
        {"WaitForSeconds",
         [](bool* d, int* r) { return GuardedWait(engine::WaitForSeconds{0.1f}, d, r); }, 1},
        {"WaitUntil",
         [](bool* d, int* r) { return GuardedWait(engine::WaitUntil{[] { return true; }}, d, r); },
         1},
        // No fixed step comes at time scale 0; the frame phase still ends it.
        {"FixedStep at scale 0",
         [](bool* d, int* r) { return GuardedWait(engine::FixedStep{}, d, r); }, 0},
    };
    for (const OwnerGoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        auto doomed = std::make_unique<Owner>();
        bool destroyed = false;
        int resumed = 0;
        // Start runs the body up to its wait, so the guard exists before the owner is destroyed.
        RoutineId id = sched.Start(doomed.get(), c.make(&destroyed, &resumed));
        ASSERT_TRUE(sched.IsRunning(id));
        // The owner dies while the routine waits. One frame must then drop the routine without
        // resuming it, even for WaitUntil, whose condition already holds.
        doomed.reset();
        Frame();
        EXPECT_EQ(resumed, 0);
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(sched.IsRunning(id));
    }
}

TEST_F(RoutineSchedulerTest, OwnerDestroyedByTheRoutineItselfEndsItAtItsNextWait) {
    bool outer = false, inner = false;
    int resumed = 0;
    // Gets the owner's unique_ptr by address so that the body can destroy its own owner during
    // Start. Code after that runs on until the next co_await.
    auto selfDestroying = [](std::unique_ptr<Owner>* mine, bool* d, int* r) -> Routine {
        Guard guard{d};
        mine->reset();
        co_await engine::NextFrame{};
        ++*r;
    };
    auto mine = std::make_unique<Owner>();
    RoutineId id = sched.Start(mine.get(), selfDestroying(&mine, &outer, &resumed));
    // No frame has run yet: the routine was dropped as soon as it reached its wait, still inside
    // Start.
    EXPECT_FALSE(sched.IsRunning(id));
    EXPECT_TRUE(outer);

    // A whole chain of nested frames goes with its owner.
    outer = false;
    mine = std::make_unique<Owner>();
    // Here the owner goes from outside, while the inner routine is the one waiting. Both guards
    // must fire and neither counter line may run.
    id = sched.Start(mine.get(), GuardedChain(&outer, &inner, &resumed));
    mine.reset();
    Frame();
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
    EXPECT_EQ(resumed, 0);
}

TEST_F(RoutineSchedulerTest, StopAllEndsOnlyThatOwnersRoutines) {
    Owner other;
    bool d1 = false, d2 = false, d3 = false;
    int r1 = 0, r2 = 0, r3 = 0;
    RoutineId a = sched.Start(owner.get(), GuardedWait(engine::NextFrame{}, &d1, &r1));
    // Both guards of the chain share one flag.
    RoutineId b = sched.Start(owner.get(), GuardedChain(&d2, &d2, &r2));
    RoutineId c = sched.Start(&other, GuardedWait(engine::NextFrame{}, &d3, &r3));

    // Counts routines as started, not coroutine frames: the chain has two frames and counts once.
    // Called from outside a pass, StopAll destroys them before it returns, as the flags show.
    EXPECT_EQ(sched.StopAll(owner.get()), 2);
    EXPECT_TRUE(d1 && d2);
    EXPECT_FALSE(sched.IsRunning(a) || sched.IsRunning(b));
    EXPECT_TRUE(sched.IsRunning(c));
    // The other owner's routine is untouched by the stop and resumes as usual.
    Frame();
    EXPECT_EQ(r1 + r2, 0);
    EXPECT_EQ(r3, 1);
    EXPECT_EQ(sched.StopAll(owner.get()), 0);
    // An id that has ended stays harmless to use; Stop reports false for it.
    EXPECT_FALSE(sched.Stop(a));

    // The world's notice does the same by handle.
    d1 = false;
    a = sched.Start(&other, GuardedWait(engine::EndOfFrame{}, &d1, &r1));
    // Takes a handle in place of a pointer. The owner is still alive here, so it is the notice
    // that ends the routine and not the owner's death.
    sched.OwnerStopped(other.GetHandle());
    EXPECT_TRUE(d1);
    EXPECT_FALSE(sched.IsRunning(a));
}

// The id comes by pointer because Start returns it after the body has already begun. The first
// wait puts off the read until the caller has stored it.
Routine StopsItself(engine::RoutineScheduler* sched, const RoutineId* self, bool* destroyed,
                    std::vector<std::string>* out) {
    Guard guard{destroyed};
    co_await engine::NextFrame{};
    // Stopping marks the routine as ended at once, but its frame is executing and can't be
    // destroyed under it. It therefore runs on to the next co_await and goes no further.
    sched->Stop(*self);
    out->push_back(sched->IsRunning(*self) ? "still running" : "stopped, runs on");
    co_await engine::NextFrame{};
    out->push_back("resumed after its stop");
}

Routine StopsAnother(engine::RoutineScheduler* sched, const RoutineId* victim,
                     const bool* victimDestroyed, std::vector<std::string>* out) {
    co_await engine::NextFrame{};
    sched->Stop(*victim);
    // Reads the victim's flag right after the stop, which shows whether its frame was destroyed
    // inside the call or kept for later.
    out->push_back(*victimDestroyed ? "victim destroyed at once" : "victim destroyed later");
}

TEST_F(RoutineSchedulerTest, StopFromInsideARoutineIsDeferredAndFinal) {
    std::vector<std::string> events;
    bool selfDestroyed = false;
    RoutineId self;
    self = sched.Start(owner.get(), StopsItself(&sched, &self, &selfDestroyed, &events));
    // The routine stops itself in this frame, and its locals are gone by the time the frame is
    // over. The next frame must add no event.
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"stopped, runs on"});
    EXPECT_TRUE(selfDestroyed);
    Frame();
    EXPECT_EQ(events.size(), 1u);

    // The stopper runs first in the pass; its victim, later in the same
    // pass, is not resumed and its frame outlives the stopper's resumption.
    events.clear();
    bool victimDestroyed = false;
    int victimResumed = 0;
    RoutineId victim;
    // Start order sets the order within a pass, so the stopper has to be started before its
    // victim. The victim's id is still empty at this point and is read in the next frame.
    sched.Start(owner.get(), StopsAnother(&sched, &victim, &victimDestroyed, &events));
    victim = sched.Start(owner.get(),
                         GuardedWait(engine::NextFrame{}, &victimDestroyed, &victimResumed));
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"victim destroyed later"});
    EXPECT_TRUE(victimDestroyed);
    EXPECT_EQ(victimResumed, 0);
    EXPECT_EQ(sched.RunningCount(), 0u);
}

// Has no end of its own and awaits the same object again each round. A pass that took up the new
// wait at once would not return for a condition that is already true.
template <class Awaitable>
Routine Loop(Awaitable awaitable, int* resumed) {
    for (;;) {
        co_await awaitable;
        ++*resumed;
    }
}

struct LoopCase {
    const char* name;
    Routine (*make)(int* resumed);
};

TEST_F(RoutineSchedulerTest, ALoopingWaitResumesOncePerPass) {
    const LoopCase cases[] = {
        {"NextFrame", [](int* r) { return Loop(engine::NextFrame{}, r); }},
        {"EndOfFrame", [](int* r) { return Loop(engine::EndOfFrame{}, r); }},
        {"FixedStep", [](int* r) { return Loop(engine::FixedStep{}, r); }},
        {"WaitForSeconds 0", [](int* r) { return Loop(engine::WaitForSeconds{0}, r); }},
        {"WaitUntil true", [](int* r) { return Loop(engine::WaitUntil{[] { return true; }}, r); }},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        int resumed = 0;
        // Started between frames, so the first frame's fixed phase counts as well and all the
        // cases reach 3 after three frames.
        RoutineId id = sched.Start(owner.get(), c.make(&resumed));
        Frames(3);
        EXPECT_EQ(resumed, 3);
        // The loop holds a pointer to resumed, which goes out of scope with this round, so the
        // routine must be stopped before then.
        sched.Stop(id);
    }
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringAPassWaitsForTheNextOne) {
    int childResumed = 0;
    std::vector<Stamp> stamps;
    auto starter = [](engine::RoutineScheduler* sched, Owner* who, int* count,
                      std::vector<Stamp>* out) -> Routine {
        co_await engine::NextFrame{};
        // Adds a routine while the pass is going through its list. Its condition is already true,
        // so it would resume in this very pass if the pass took in newcomers.
        sched->Start(who, Loop(engine::WaitUntil{[] { return true; }}, count));
        out->push_back(Now());
    };
    sched.Start(owner.get(), starter(&sched, owner.get(), &childResumed, &stamps));
    Frame();
    EXPECT_EQ(stamps, (std::vector<Stamp>{{1, "frame"}}));
    EXPECT_EQ(childResumed, 0);
    // The first pass that begins with the child on the list resumes it once.
    Frame();
    EXPECT_EQ(childResumed, 1);
}

TEST_F(RoutineSchedulerTest, AConditionThatEndsItsOwnRoutineIsNotResumed) {
    bool stopDestroyed = false, killDestroyed = false;
    int resumed = 0;
    RoutineId stopper;
    // The condition captures stopper by reference and is first asked in a frame's pass, when Start
    // has long returned the id.
    stopper = sched.Start(owner.get(), GuardedWait(engine::WaitUntil{[&] {
                                                       sched.Stop(stopper);
                                                       return true;
                                                   }},
                                                   &stopDestroyed, &resumed));
    auto doomed = std::make_unique<Owner>();
    // Here the condition destroys the owner. It is held in the routine's own frame, so that frame
    // must stay until the call has returned, and the true it returns must then be ignored.
    RoutineId killer = sched.Start(doomed.get(), GuardedWait(engine::WaitUntil{[&] {
                                                                 doomed.reset();
                                                                 return true;
                                                             }},
                                                             &killDestroyed, &resumed));
    // Both conditions are asked in this one pass, and the two endings must not disturb each other.
    Frame();
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(stopDestroyed && killDestroyed);
    EXPECT_FALSE(sched.IsRunning(stopper) || sched.IsRunning(killer));
}

// Without the wait it fails inside Start; with it, in a later pass. The guard shows that unwinding
// ran in both cases.
Routine Throws(bool* destroyed, bool wait) {
    Guard guard{destroyed};
    if (wait) co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

// An int has no what(), so the log gets a fixed text in place of a message.
Routine ThrowsUnknown() {
    co_await engine::NextFrame{};
    throw 42;
}

TEST_F(RoutineSchedulerTest, ExceptionsAreLoggedAndEndOnlyTheirRoutine) {
    bool d1 = false, d2 = false, d3 = false;
    int survivorResumed = 0;
    // Start does not pass the exception on to its caller: it logs it and returns an id that is no
    // longer running.
    RoutineId atStart = sched.Start(owner.get(), Throws(&d1, false));
    RoutineId later = sched.Start(owner.get(), Throws(&d2, true));
    RoutineId unknown = sched.Start(owner.get(), ThrowsUnknown());
    auto badPredicate = [](bool* d) -> Routine {
        Guard guard{d};
        // The exception comes from the condition, which the scheduler asks while the body is
        // suspended. It must still end the routine and destroy its locals.
        co_await engine::WaitUntil{[]() -> bool { throw std::logic_error("predicate failed"); }};
    };
    RoutineId predicate = sched.Start(owner.get(), badPredicate(&d3));
    // Started last, so it comes after the failing routines in the pass. Reaching 2 in two frames
    // shows that their exceptions did not cut the pass short.
    sched.Start(owner.get(), Loop(engine::NextFrame{}, &survivorResumed));
    EXPECT_FALSE(sched.IsRunning(atStart));
    EXPECT_TRUE(d1);

    Frames(2);
    // The lines follow the order of starting: the failure inside Start first, then the three from
    // the first frame.
    EXPECT_EQ(log.Lines(engine::LogType::Exception),
              (std::vector<std::string>{"routine failed", "routine failed",
                                        "Unknown exception in a routine", "predicate failed"}));
    EXPECT_TRUE(d2 && d3);
    EXPECT_FALSE(sched.IsRunning(later) || sched.IsRunning(unknown) || sched.IsRunning(predicate));
    EXPECT_EQ(survivorResumed, 2);
}

TEST_F(RoutineSchedulerTest, StartIsRefusedForAnEmptyRoutineOrAMissingOwner) {
    // A default-made Routine holds no coroutine. The id returned for a refused start tests as
    // false.
    EXPECT_FALSE(sched.Start(owner.get(), Routine{}));
    EXPECT_EQ(log.Lines(engine::LogType::Error),
              std::vector<std::string>{
                  "Routine not started: it is empty (already started or moved from)"});

    // Starts the count afresh for the two refusals below, which share one message.
    log.Clear();
    // The refused routine's frame goes at once; it holds the token.
    auto token = std::make_shared<int>(0);
    // The unnamed parameter is still copied into the coroutine's frame, so the token's count rises
    // with each routine made and falls when its frame is destroyed.
    auto holder = [](std::shared_ptr<int>) -> Routine { co_await engine::NextFrame{}; };
    auto gone = std::make_unique<Owner>();
    // Made while the object still lives, so that it refers to an owner that has since been
    // destroyed, as opposed to none at all.
    engine::Ref<engine::Object> stale(gone.get());
    gone.reset();
    EXPECT_FALSE(sched.Start(stale, holder(token)));
    EXPECT_FALSE(sched.Start(nullptr, holder(token)));
    // Back to the test's own reference, so both refused frames are gone and no copy of the token
    // is left.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(log.Count("Routine not started: its owner is none or destroyed"), 2);
    EXPECT_EQ(sched.RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, DestroyingTheSchedulerEndsItsRoutinesAndUninstallsIt) {
    bool destroyed = false;
    int resumed = 0;
    // Whatever is current before the test, kept so that the end can check for a return to it.
    engine::RoutineScheduler* fallback = engine::RoutineScheduler::Current();
    {
        engine::RoutineScheduler local;
        engine::RoutineScheduler::SetCurrent(&local);
        EXPECT_EQ(engine::RoutineScheduler::Current(), &local);
        // Still waiting when the block closes, so the scheduler's destructor has to destroy both
        // nested frames.
        local.Start(owner.get(), GuardedChain(&destroyed, &destroyed, &resumed));
    }
    EXPECT_TRUE(destroyed);
    // Current must not go on pointing at the local scheduler, whose storage ended with the block.
    EXPECT_EQ(engine::RoutineScheduler::Current(), fallback);
}

}  // namespace
}  // namespace routine_test
