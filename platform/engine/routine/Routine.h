#pragma once
// The return type of the engine's coroutines. A function returning Routine
// that co_awaits wait instructions, async operations or other routines is a
// routine: it does nothing until RoutineScheduler::Start runs it, then lives
// in the scheduler until it ends (co_return, end of body, a throw, a stop, or
// its owner going away).
//
// Awaiting another Routine runs it at once, as part of the awaiting routine,
// and resumes the awaiting one as soon as the child ends; an exception the
// child does not catch comes out of the co_await.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/WaitInstructions.h"

namespace engine {

class RoutineScheduler;
namespace detail {
class ChildAwaiter;
}

class Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started (or was awaited and has ended) takes
    // its coroutine frame with it.
    ~Routine();

    // True for a default-made or moved-from routine.
    bool IsEmpty() const { return !frame_; }

private:
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame Release() { return std::exchange(frame_, {}); }

    Frame frame_;

    friend class RoutineScheduler;
    friend class detail::ChildAwaiter;
};

namespace detail {

using RoutineFrame = Routine::Frame;

// Waits the scheduler can decide by itself (frames, seconds, phases).
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame);
    void await_resume() const noexcept {}
};

// Waits decided by a condition the scheduler asks once per frame phase.
class ConditionAwaiter : public WaitCondition {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame);
    void await_resume() const noexcept {}

protected:
    ~ConditionAwaiter() = default;
};

template <class F, bool Until>
class PredicateAwaiter final : public ConditionAwaiter {
public:
    explicit PredicateAwaiter(F predicate) : predicate_(std::move(predicate)) {}
    bool Holds() override { return static_cast<bool>(predicate_()) == Until; }

private:
    F predicate_;
};

class AsyncAwaiter final : public ConditionAwaiter {
public:
    explicit AsyncAwaiter(const AsyncOperation* op) : op_(op) {}
    explicit AsyncAwaiter(std::shared_ptr<const AsyncOperation> op)
        : keep_(std::move(op)), op_(keep_.get()) {}
    // A missing operation counts as done.
    bool Holds() override { return !op_ || op_->isDone(); }

private:
    std::shared_ptr<const AsyncOperation> keep_;
    const AsyncOperation* op_;
};

// Runs a child routine inside the awaiting one. Holds the child when it was
// awaited as a temporary, so the child's frame dies with the parent's.
class ChildAwaiter {
public:
    explicit ChildAwaiter(Routine&& child) : owned_(std::move(child)) {}
    explicit ChildAwaiter(Routine& child) : target_(&child) {}

    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(RoutineFrame parent);
    void await_resume();

private:
    Routine& Child() { return target_ ? *target_ : owned_; }
    const Routine& Child() const { return target_ ? *target_ : owned_; }

    Routine owned_;
    Routine* target_ = nullptr;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
    // Set when the routine (or the routine awaiting it) is started; a child
    // shares its root's slot, since it is resumed through the same entry.
    RoutineScheduler* scheduler = nullptr;
    uint32_t slot = 0;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();

    detail::WaitAwaiter await_transform(WaitForSeconds wait) const noexcept;
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime wait) const noexcept;
    detail::WaitAwaiter await_transform(NextFrame) const noexcept;
    detail::WaitAwaiter await_transform(EndOfFrame) const noexcept;
    detail::WaitAwaiter await_transform(FixedStep) const noexcept;

    template <class F>
    detail::PredicateAwaiter<F, true> await_transform(WaitUntil<F> wait) const {
        return detail::PredicateAwaiter<F, true>(std::move(wait.predicate));
    }
    template <class F>
    detail::PredicateAwaiter<F, false> await_transform(WaitWhile<F> wait) const {
        return detail::PredicateAwaiter<F, false>(std::move(wait.predicate));
    }

    // The operation must outlive the wait; hand over a shared_ptr when it
    // might not.
    detail::AsyncAwaiter await_transform(const AsyncOperation& op) const noexcept {
        return detail::AsyncAwaiter(&op);
    }
    template <class T>
    requires std::is_base_of_v<AsyncOperation, T> detail::AsyncAwaiter await_transform(
        std::shared_ptr<T> op)
    const noexcept {
        return detail::AsyncAwaiter(std::shared_ptr<const AsyncOperation>(std::move(op)));
    }

    detail::ChildAwaiter await_transform(Routine&& child) const noexcept {
        return detail::ChildAwaiter(std::move(child));
    }
    detail::ChildAwaiter await_transform(Routine& child) const noexcept {
        return detail::ChildAwaiter(child);
    }
};

}  // namespace engine
