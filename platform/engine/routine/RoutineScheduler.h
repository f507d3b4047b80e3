#pragma once
// Runs the engine's routines. It starts each for an owner object, resumes it
// in the frame phase its current wait names, and ends it when it finishes,
// throws, is stopped or its owner is gone; an ended routine never resumes and
// its coroutine frame is destroyed, so its locals' destructors run. The world
// owns one scheduler and calls the three resume phases from its frame.
//
// Re-entrancy: routines may start and stop routines (themselves included)
// from their bodies. A stopped routine that is on the call stack runs on to
// its next co_await and is not resumed again; frames are destroyed only once
// no routine is running and no phase pass is under way.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

// Names one started routine; zero is none. A stale id (routine ended) reads
// as not running, also after its slot is reused.
struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

struct RoutineSchedulerChoice;

namespace detail {
struct RoutineAccess;
}

class RoutineScheduler {
public:
    RoutineScheduler();
    // Ends every routine still held; Start is refused while this runs.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler the current world was given with SetCurrent, else the
    // world's own (its routine binding, started on first use). Null, with a
    // logged error, when no world is current. A chosen scheduler that is
    // destroyed stops being chosen; SetCurrent(nullptr) restores the
    // world's own.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    // Runs `routine` at once, up to its first wait, then keeps it until it
    // ends. An empty routine, or an owner that is none or gone, is refused
    // with a logged error and a none id. A routine that ends within Start
    // still gets an id, which reads as not running.
    RoutineId Start(Ref<Object> owner, Routine routine);
    // Ends the routine; false when it was not running.
    bool Stop(RoutineId id);
    // Ends every routine of `owner`; returns how many.
    int StopAll(Ref<Object> owner);
    // The world's notice that `owner` was deactivated or destroyed.
    void OwnerStopped(Handle owner);

    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const;

    // The frame calls these: ResumeFixedStep after each FixedUpdate step,
    // ResumeFrame after Update, ResumeEndOfFrame at the end of the frame.
    // Each resumes a routine at most once; routines that start or begin a
    // new wait during a pass wait for the next pass. Passes do not nest.
    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

private:
    enum class State : uint8_t { Free, Running, Suspended, Ending };

    struct Entry {
        uint32_t generation = 1;
        State state = State::Free;
        Handle owner;
        Routine::Frame root;
        // The innermost suspended frame: the root, or a child it awaits.
        std::coroutine_handle<> resume;
        detail::Wait wait;
        int64_t startFrame = 0;
        int64_t countedFrame = 0;
        float elapsed = 0;
        float deadline = 0;
    };

    // Holds destruction of frames back while something is under way and
    // flushes it once the outermost scope closes.
    class Busy {
    public:
        explicit Busy(RoutineScheduler& scheduler) : scheduler_(scheduler) { ++scheduler_.depth_; }
        ~Busy() {
            if (--scheduler_.depth_ == 0) scheduler_.Flush();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        RoutineScheduler& scheduler_;
    };

    friend struct detail::RoutineAccess;
    friend struct RoutineSchedulerChoice;

    void Suspend(uint32_t slot, const detail::Wait& wait, std::coroutine_handle<> frame);
    void Finish(uint32_t slot);
    bool IsActive(uint32_t slot) const { return entries_[slot].state == State::Running; }

    uint32_t Allocate();
    void Resume(uint32_t slot);
    void End(uint32_t slot);
    int EndOwned(Handle owner);
    void Release(uint32_t slot);
    void Flush();
    void RunPass(detail::RoutinePhase phase);
    void Visit(RoutineId id, detail::RoutinePhase phase, std::vector<RoutineId>& live);
    void SweepOwnerless();
    bool IsWaitingIn(RoutineId id, detail::RoutinePhase phase) const;
    bool Ready(Entry& entry);
    static bool OwnerAlive(const Entry& entry);

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    // One list per phase; an id sits in the list of its current wait.
    std::vector<RoutineId> waiting_[3];
    std::vector<RoutineId> pass_;
    std::vector<std::coroutine_handle<>> doomed_;
    int depth_ = 0;
    bool inPass_ = false;
    bool closing_ = false;
    RoutineSchedulerChoice* choice_ = nullptr;  // where this one is chosen, if anywhere
};

namespace detail {

// The awaiters' way into the scheduler; not for other callers.
struct RoutineAccess {
    static void Suspend(Routine::promise_type& promise, const Wait& wait,
                        std::coroutine_handle<> frame);
    static void Finish(Routine::promise_type& promise);
    // False once the routine has been ended while it runs.
    static bool Active(const Routine::promise_type& promise);
};

}  // namespace detail
}  // namespace engine
