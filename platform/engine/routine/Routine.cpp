/*
 * Connects coroutines to the scheduler. Each wait instruction becomes a Wait that names a phase
 * and a kind, and suspending hands it to the scheduler with the frame to resume. Awaiting a child
 * passes control straight to it under the parent's slot, and the child's final suspend passes
 * control back; only a routine without a parent reports itself finished.
 */
#include "engine/routine/Routine.h"

#include "engine/log/Debug.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame_) frame_.destroy();
        // Emptying the other side keeps each frame with a single owner, so it is destroyed once.
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // A child hands its exception to the routine awaiting it; only the root
    // logs, so one failure gives one line however deep it started.
    if (parent) {
        error = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception in a routine");
    }
}

namespace {

detail::WaitAwaiter Awaiter(detail::RoutinePhase phase, detail::WaitKind kind, float seconds = 0) {
    return detail::WaitAwaiter{detail::Wait{phase, kind, seconds, nullptr}};
}

}  // namespace

detail::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) const noexcept {
    return Awaiter(detail::RoutinePhase::Frame, detail::WaitKind::ScaledSeconds, wait.seconds);
}

detail::WaitAwaiter Routine::promise_type::await_transform(
    WaitForSecondsRealtime wait) const noexcept {
    return Awaiter(detail::RoutinePhase::Frame, detail::WaitKind::RealSeconds, wait.seconds);
}

detail::WaitAwaiter Routine::promise_type::await_transform(NextFrame) const noexcept {
    return Awaiter(detail::RoutinePhase::Frame, detail::WaitKind::Frames);
}

detail::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) const noexcept {
    // Immediate means the next pass of the phase resumes it; no frame count is compared.
    return Awaiter(detail::RoutinePhase::EndOfFrame, detail::WaitKind::Immediate);
}

detail::WaitAwaiter Routine::promise_type::await_transform(FixedStep) const noexcept {
    return Awaiter(detail::RoutinePhase::FixedStep, detail::WaitKind::Immediate);
}

namespace detail {

void WaitAwaiter::await_suspend(RoutineFrame frame) {
    RoutineAccess::Suspend(frame.promise(), wait, frame);
}

void ConditionAwaiter::await_suspend(RoutineFrame frame) {
    // The awaiter lives in the suspended frame, so the pointer stays valid for as long as the wait
    // does.
    RoutineAccess::Suspend(frame.promise(), Wait{RoutinePhase::Frame, WaitKind::Condition, 0, this},
                           frame);
}

bool ChildAwaiter::await_ready() const noexcept {
    Routine::Frame child = Child().frame_;
    return !child || child.done();
}

std::coroutine_handle<> ChildAwaiter::await_suspend(RoutineFrame parent) {
    Routine::promise_type& outer = parent.promise();
    // A routine stopped while it runs does not start new work; it stays
    // suspended here until its frame is destroyed.
    if (!RoutineAccess::Active(outer)) return std::noop_coroutine();
    Routine::Frame child = Child().frame_;
    Routine::promise_type& inner = child.promise();
    // With the root's slot, a wait inside the child replaces the root entry's resume handle, so
    // the scheduler wakes the innermost routine directly.
    inner.scheduler = outer.scheduler;
    inner.slot = outer.slot;
    inner.parent = parent;
    return child;
}

void ChildAwaiter::await_resume() {
    Routine::Frame child = Child().frame_;
    if (child && child.promise().error) {
        // Cleared as it is thrown, so awaiting the same ended child again does not repeat the
        // error.
        std::rethrow_exception(std::exchange(child.promise().error, nullptr));
    }
}

std::coroutine_handle<> FinalAwaiter::await_suspend(RoutineFrame frame) noexcept {
    Routine::promise_type& promise = frame.promise();
    // The ended child stays at its final suspend until the Routine that holds it is destroyed.
    if (promise.parent) return promise.parent;
    RoutineAccess::Finish(promise);
    return std::noop_coroutine();
}

}  // namespace detail
}  // namespace engine
