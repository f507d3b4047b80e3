#pragma once
// One running graph: its states and transitions, the current state, the
// owner (the tasks' agent) and the blackboard its parameters are bound to.
// Each frame it checks the current state's transitions in order, taking
// the first that passes, else runs the state. It also carries the events a
// task may listen to: one per physics step, one per collision the owner's
// body takes. Built by GraphBuilder; owned by the owner component.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "graph/Blackboard.h"
#include "graph/Parameter.h"
#include "graph/State.h"

namespace engine {
class Collision;
class Component;
}  // namespace engine

namespace graph {

// A list of handlers that may subscribe and unsubscribe while it is being
// raised: removed handlers are skipped, added ones first run next time.
template <class... Args>
class TaskEvent {
public:
    using Id = uint64_t;
    Id Subscribe(std::function<void(Args...)> fn) {
        handlers_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void Unsubscribe(Id id) {
        for (auto& h : handlers_)
            if (h.id == id) h.id = 0;
        if (raising_ == 0) Sweep();
    }
    void Raise(Args... args) {
        ++raising_;
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i) {
            if (handlers_[i].id != 0) handlers_[i].fn(args...);
        }
        if (--raising_ == 0) Sweep();
    }
    size_t count() const {
        size_t c = 0;
        for (const auto& h : handlers_) c += h.id != 0;
        return c;
    }
    void Clear() {
        for (auto& h : handlers_) h.id = 0;
        if (raising_ == 0) Sweep();
    }

private:
    struct Handler {
        Id id;
        std::function<void(Args...)> fn;
    };
    void Sweep() {
        std::erase_if(handlers_, [](const Handler& h) { return h.id == 0; });
    }
    std::vector<Handler> handlers_;
    Id nextId_ = 0;
    int raising_ = 0;
};

class StateMachine {
public:
    StateMachine(std::string name, engine::Component* agent, Blackboard* blackboard);
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const std::string& name() const { return name_; }
    engine::Component* agent() const { return agent_; }
    Blackboard* blackboard() const { return slot_.blackboard; }
    const BlackboardSlot* blackboardSlot() const { return &slot_; }

    // Initialises every task (once), then enters the start state.
    void Start();
    // Exits the current state; the graph stays as built and can start again.
    void Stop();
    void Pause();
    void Resume();
    bool isRunning() const { return running_; }
    bool isPaused() const { return paused_; }

    // One frame. The owner's blackboard is checked first: once it is gone
    // the graph stops, since its bound parameters have nothing to read.
    void Update();
    // One physics step: raises onFixedUpdate.
    void FixedUpdate();

    // Exits the current state and enters `state`; `via` is the transition
    // taken, if any. Re-entrant from inside a state's hooks.
    void EnterState(State* state, Transition* via = nullptr);
    // Enters `state` again as a return to it: the record of how the machine
    // first came there (its incoming transitions' statuses) stays.
    void ReturnToState(State* state);
    State* currentState() const { return current_; }
    State* previousState() const { return previous_; }
    State* startState() const { return start_; }
    State* FindState(std::string_view name) const;
    const std::vector<std::unique_ptr<State>>& states() const { return states_; }

    TaskEvent<> onFixedUpdate;
    TaskEvent<const engine::Collision&> onCollisionEnter;

private:
    friend class GraphBuilder;
    void SetEnabledConditions(State* state, bool enabled);
    void Enter(State* state, Transition* via, bool keepIncoming);
    bool TryTransitions(bool withConditions);

    std::string name_;
    engine::Component* agent_;
    engine::Ref<Blackboard> blackboardRef_;
    BlackboardSlot slot_;
    std::vector<std::unique_ptr<State>> states_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    State* start_ = nullptr;
    State* current_ = nullptr;
    State* previous_ = nullptr;
    bool running_ = false;
    bool paused_ = false;
    bool initialised_ = false;
    int enterDepth_ = 0;
};

}  // namespace graph
