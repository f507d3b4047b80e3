/*
 * Keeps started routines in reusable slots and resumes them in three phases. Start runs a routine
 * at once up to its first wait; Suspend then stores the wait and lists the id under its phase, and
 * a later pass visits that list and resumes what is ready. Ending a routine and destroying its
 * frame are separate steps: Release clears the entry and queues the frame, and calls Flush only at
 * depth 0. Routine bodies, conditions and destructors can call back into the scheduler, so entries
 * are looked up again after such code has run.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"
#include "engine/routine/RoutineWorldBinding.h"
#include "engine/time/Time.h"

namespace engine {

// The scheduler a world was given with SetCurrent in place of its own. A
// chosen scheduler that outlives the world is told so.
struct RoutineSchedulerChoice {
    ~RoutineSchedulerChoice() {
        if (chosen) chosen->choice_ = nullptr;
    }
    RoutineScheduler* chosen = nullptr;
};

namespace {

size_t PhaseIndex(detail::RoutinePhase phase) {
    return static_cast<size_t>(phase);
}

}  // namespace

RoutineScheduler::RoutineScheduler() {
    // Slot 0 stays unused so that a zero id is none.
    entries_.resize(1);
}

RoutineScheduler::~RoutineScheduler() {
    // Cuts the link from the world's choice, which would otherwise keep pointing here.
    if (choice_) choice_->chosen = nullptr;
    // Destructors run by the releases below may call Start, which refuses from here on.
    closing_ = true;
    {
        Busy busy(*this);
        for (uint32_t slot = 1; slot < entries_.size(); ++slot) {
            if (entries_[slot].state != State::Free) Release(slot);
        }
    }
}

RoutineScheduler* RoutineScheduler::Current() {
    World* world = World::Current();
    if (!world) {
        ReportNoWorld("Routines");
        return nullptr;
    }
    if (auto* choice = world->GetService<RoutineSchedulerChoice>(); choice && choice->chosen)
        return choice->chosen;
    return &RoutineWorldBinding::Install(*world).scheduler();
}

void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    auto* choice = CurrentService<RoutineSchedulerChoice>("Routines");
    if (!choice) return;
    // The old scheduler's back link goes first, or its destructor would later clear the choice of
    // the new one.
    if (choice->chosen) choice->chosen->choice_ = nullptr;
    choice->chosen = scheduler;
    if (scheduler) scheduler->choice_ = choice;
}

RoutineId RoutineScheduler::Start(Ref<Object> owner, Routine routine) {
    if (routine.IsEmpty()) {
        Debug::LogError("Routine not started: it is empty (already started or moved from)");
        return {};
    }
    if (closing_) return {};
    if (!owner) {
        Debug::LogError("Routine not started: its owner is none or destroyed");
        return {};
    }
    Busy busy(*this);
    uint32_t slot = Allocate();
    Entry& entry = entries_[slot];
    entry.owner = owner.GetHandle();
    entry.root = routine.Release();
    entry.resume = entry.root;
    entry.state = State::Running;
    Routine::promise_type& promise = entry.root.promise();
    promise.scheduler = this;
    promise.slot = slot;
    // Taken before Resume, as the body may start routines and move the entries, or end at once and
    // raise the generation; the id returned may then already be stale.
    RoutineId id{slot, entry.generation};
    Resume(slot);
    return id;
}

bool RoutineScheduler::Stop(RoutineId id) {
    if (!IsRunning(id)) return false;
    Busy busy(*this);
    End(id.index);
    return true;
}

int RoutineScheduler::StopAll(Ref<Object> owner) {
    return EndOwned(owner.GetHandle());
}

void RoutineScheduler::OwnerStopped(Handle owner) {
    EndOwned(owner);
}

int RoutineScheduler::EndOwned(Handle owner) {
    if (owner.index == 0) return 0;
    int stopped = 0;
    Busy busy(*this);
    for (uint32_t slot = 1; slot < entries_.size(); ++slot) {
        const Entry& entry = entries_[slot];
        if ((entry.state == State::Running || entry.state == State::Suspended) &&
            entry.owner == owner) {
            End(slot);
            ++stopped;
        }
    }
    return stopped;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    if (id.index == 0 || id.index >= entries_.size()) return false;
    const Entry& entry = entries_[id.index];
    return entry.generation == id.generation &&
           (entry.state == State::Running || entry.state == State::Suspended);
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.state == State::Running || e.state == State::Suspended;
    }));
}

void RoutineScheduler::ResumeFixedStep() {
    RunPass(detail::RoutinePhase::FixedStep);
}
void RoutineScheduler::ResumeFrame() {
    RunPass(detail::RoutinePhase::Frame);
}
void RoutineScheduler::ResumeEndOfFrame() {
    RunPass(detail::RoutinePhase::EndOfFrame);
}

void RoutineScheduler::Suspend(uint32_t slot, const detail::Wait& wait,
                               std::coroutine_handle<> frame) {
    Entry& entry = entries_[slot];
    // Stopped while it ran: it stays suspended until its frame is destroyed.
    if (entry.state != State::Running) return;
    // With the owner gone no wait is stored; Ending makes Resume release the slot when control
    // returns to it.
    if (!OwnerAlive(entry)) {
        entry.state = State::Ending;
        return;
    }
    entry.wait = wait;
    entry.resume = frame;
    entry.startFrame = Time::frameCount();
    // Starting level with startFrame keeps the current frame's delta out of the elapsed time.
    entry.countedFrame = entry.startFrame;
    entry.elapsed = 0;
    // A real-time wait of 2 seconds begun at 10.5 gets the deadline 12.5.
    entry.deadline = wait.kind == detail::WaitKind::RealSeconds
                         ? Time::realtimeSinceStartup() + wait.seconds
                         : 0.0f;
    entry.state = State::Suspended;
    // During a pass this adds to the live list, not to the copy being visited, so a routine that
    // waits for the same phase again runs at most once per pass.
    waiting_[PhaseIndex(wait.phase)].push_back(RoutineId{slot, entry.generation});
}

// Only marks the slot, since the frame is still inside Resume, which releases it on return.
void RoutineScheduler::Finish(uint32_t slot) {
    entries_[slot].state = State::Ending;
}

uint32_t RoutineScheduler::Allocate() {
    if (!free_.empty()) {
        uint32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    entries_.emplace_back();
    return static_cast<uint32_t>(entries_.size() - 1);
}

void RoutineScheduler::Resume(uint32_t slot) {
    std::coroutine_handle<> frame = entries_[slot].resume;
    entries_[slot].state = State::Running;
    // While depth_ is above 0, Release only queues frames, so none is destroyed while it is still
    // running.
    ++depth_;
    frame.resume();
    --depth_;
    // The body may have started routines, so the entry is looked up again.
    // Anything but a registered wait means the routine is over.
    if (entries_[slot].state != State::Suspended) Release(slot);
}

void RoutineScheduler::End(uint32_t slot) {
    Entry& entry = entries_[slot];
    if (entry.state == State::Running) {
        // On the call stack: Resume releases it once it has suspended.
        entry.state = State::Ending;
    } else if (entry.state == State::Suspended) {
        Release(slot);
    }
}

void RoutineScheduler::Release(uint32_t slot) {
    Entry& entry = entries_[slot];
    std::coroutine_handle<> root = entry.root;
    uint32_t generation = entry.generation + 1;
    entry = Entry{};
    // If slot 3 was released at generation 1 it goes on at 2, so the id {3, 1} no longer matches.
    // The counter skips 0 when it wraps.
    entry.generation = generation == 0 ? 1 : generation;
    free_.push_back(slot);
    // Queued after the entry is cleared, so a destructor that asks about this id finds the routine
    // gone.
    if (root) doomed_.push_back(root);
    if (depth_ == 0) Flush();
}

// Holds depth_ above 0 for the loop, so a Release from a destructor appends instead of entering
// Flush again.
void RoutineScheduler::Flush() {
    // Destructors of locals may stop or start routines; whatever they end
    // joins this list and is destroyed by the same loop.
    ++depth_;
    // An index and a copied handle are used because destroy may append to doomed_ and move its
    // storage.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        std::coroutine_handle<> frame = doomed_[i];
        frame.destroy();
    }
    doomed_.clear();
    --depth_;
}

void RoutineScheduler::RunPass(detail::RoutinePhase phase) {
    // A nested pass would overwrite pass_, which the outer one is still walking.
    if (inPass_) {
        Debug::LogError("Routine resume phase called from inside another; ignored");
        return;
    }
    inPass_ = true;
    {
        Busy busy(*this);
        if (phase == detail::RoutinePhase::Frame) SweepOwnerless();
        std::vector<RoutineId>& live = waiting_[PhaseIndex(phase)];
        // Copied, not swapped, so every list keeps its own capacity and a
        // steady frame allocates nothing.
        pass_.assign(live.begin(), live.end());
        live.clear();
        for (size_t i = 0; i < pass_.size(); ++i) Visit(pass_[i], phase, live);
        pass_.clear();
    }
    inPass_ = false;
}

void RoutineScheduler::Visit(RoutineId id, detail::RoutinePhase phase,
                             std::vector<RoutineId>& live) {
    // A routine that ends leaves its id in the list; such stale ids drop out here.
    if (!IsWaitingIn(id, phase)) return;
    if (!OwnerAlive(entries_[id.index])) {
        Release(id.index);
        return;
    }
    bool ready = false;
    try {
        ready = Ready(entries_[id.index]);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        // The condition may have stopped this routine before it threw; a second Release would put
        // the slot in free_ twice.
        if (IsWaitingIn(id, phase)) Release(id.index);
        return;
    } catch (...) {
        Debug::LogException("Unknown exception in a routine's wait condition");
        if (IsWaitingIn(id, phase)) Release(id.index);
        return;
    }
    // A condition is the caller's code: it may have stopped this routine or
    // destroyed its owner.
    if (!IsWaitingIn(id, phase)) return;
    if (!ready) {
        live.push_back(id);
    } else if (!OwnerAlive(entries_[id.index])) {
        Release(id.index);
    } else {
        Resume(id.index);
    }
}

void RoutineScheduler::SweepOwnerless() {
    // Routines waiting for a phase that may not come soon (no fixed step at
    // time scale 0) are ended here once their owner is gone, and the lists
    // shed the ids of routines ended meanwhile.
    for (uint32_t slot = 1; slot < entries_.size(); ++slot) {
        if (entries_[slot].state == State::Suspended && !OwnerAlive(entries_[slot])) Release(slot);
    }
    // The bound has to match the number of phases: Frame, EndOfFrame and FixedStep.
    for (size_t p = 0; p < 3; ++p) {
        auto phase = static_cast<detail::RoutinePhase>(p);
        std::vector<RoutineId>& list = waiting_[p];
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](RoutineId id) { return !IsWaitingIn(id, phase); }),
                   list.end());
    }
}

bool RoutineScheduler::IsWaitingIn(RoutineId id, detail::RoutinePhase phase) const {
    if (id.index == 0 || id.index >= entries_.size()) return false;
    const Entry& entry = entries_[id.index];
    return entry.generation == id.generation && entry.state == State::Suspended &&
           entry.wait.phase == phase;
}

bool RoutineScheduler::Ready(Entry& entry) {
    int64_t frame = Time::frameCount();
    switch (entry.wait.kind) {
        case detail::WaitKind::Frames:
            return frame > entry.startFrame;
        case detail::WaitKind::ScaledSeconds:
            // Once per frame, whatever the number of passes in it.
            if (frame > entry.countedFrame) {
                entry.elapsed += Time::deltaTime();
                entry.countedFrame = frame;
            }
            // A 0.05 second wait with frames of 0.02 reaches 0.02, 0.04, then 0.06, and is ready
            // in the third frame after it began. A wait of 0 still lasts until the next frame.
            return frame > entry.startFrame && entry.elapsed >= entry.wait.seconds;
        case detail::WaitKind::RealSeconds:
            return frame > entry.startFrame && Time::realtimeSinceStartup() >= entry.deadline;
        case detail::WaitKind::Condition:
            // The condition may start routines and move the entries, so entry is not used after
            // this call.
            return entry.wait.condition->Holds();
        case detail::WaitKind::Immediate:
            return true;
    }
    return true;
}

bool RoutineScheduler::OwnerAlive(const Entry& entry) {
    // Goes through the handle, so an owner already destroyed is not dereferenced.
    return ObjectTable::Lookup(entry.owner) != nullptr;
}

namespace detail {

void RoutineAccess::Suspend(Routine::promise_type& promise, const Wait& wait,
                            std::coroutine_handle<> frame) {
    // A routine resumed outside a scheduler has none, and its wait is then not registered.
    if (promise.scheduler) promise.scheduler->Suspend(promise.slot, wait, frame);
}

void RoutineAccess::Finish(Routine::promise_type& promise) {
    if (promise.scheduler) promise.scheduler->Finish(promise.slot);
}

bool RoutineAccess::Active(const Routine::promise_type& promise) {
    return promise.scheduler && promise.scheduler->IsActive(promise.slot);
}

}  // namespace detail
}  // namespace engine
