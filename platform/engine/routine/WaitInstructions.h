#pragma once
// What a routine can co_await besides another Routine and an async
// operation. Each instruction names the frame phase in which the routine is
// resumed; RoutineScheduler decides when that phase has come.
//
// All waits resume at the earliest in the first resume phase that begins
// after the co_await, so a routine never resumes twice in one phase pass.
// Time waits count only frames after the one in which they began:
//  - WaitForSeconds adds up Time::deltaTime() of each later frame, so it
//    stands still at time scale 0; a wait of 0 (or less) ends next frame.
//  - WaitForSecondsRealtime ends on the first later frame whose
//    Time::realtimeSinceStartup() reaches the start reading plus the wait,
//    so a long stall (which the frame delta caps) still counts in full.

#include <utility>

namespace engine {

// Resumes in the frame phase (after Update) of the first frame in which the
// scaled time since the co_await reaches `seconds`.
struct WaitForSeconds {
    float seconds = 0;
};

// As WaitForSeconds, in real time: runs on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds = 0;
};

// Resumes in the next frame's frame phase, whatever phase it was awaited in.
struct NextFrame {};

// Resumes in the next end-of-frame phase: this frame's, unless awaited in it.
struct EndOfFrame {};

// Resumes after the next FixedUpdate step, which may be in a later frame
// (no step runs while the time scale is 0).
struct FixedStep {};

// Resumes in the first frame phase in which `predicate()` returns true. The
// predicate is called once per frame phase while the routine waits, never at
// the co_await itself; it must not throw (a throw ends the routine).
template <class F>
struct WaitUntil {
    F predicate;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

// Resumes in the first frame phase in which `predicate()` returns false.
template <class F>
struct WaitWhile {
    F predicate;
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

namespace detail {

enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

enum class WaitKind { Frames, ScaledSeconds, RealSeconds, Condition, Immediate };

// A wait whose end the scheduler cannot compute: a predicate or an async
// operation. It lives in the waiting routine's frame, so the scheduler may
// point at it exactly while the routine is suspended.
class WaitCondition {
public:
    virtual bool Holds() = 0;

protected:
    ~WaitCondition() = default;
};

struct Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    WaitKind kind = WaitKind::Frames;
    float seconds = 0;
    WaitCondition* condition = nullptr;
};

}  // namespace detail
}  // namespace engine
