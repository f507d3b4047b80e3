/*
 * Runs one current state and moves between states along their transitions. Each update tries
 * transitions with conditions first, then updates the state, and, once it has finished, tries
 * those without. EnterState and ReturnToState both go through Enter, which exits the old state
 * before entering the new one. Hooks and conditions can themselves move or stop the machine, so
 * current_ and running_ are compared again after such calls.
 */
#include "graph/StateMachine.h"

#include "engine/log/Debug.h"

namespace graph {

namespace {
// States that hand over to each other from their entry (a state that goes
// straight back to the one that entered it) recurse; past this many nested
// entries the graph is taken to be looping and stops.
constexpr int kMaxEnterDepth = 32;
}  // namespace

StateMachine::StateMachine(std::string name, engine::Component* agent, Blackboard* blackboard)
    : name_(std::move(name)), agent_(agent), blackboardRef_(blackboard) {
    slot_.blackboard = blackboard;
}

StateMachine::~StateMachine() { Stop(); }

State* StateMachine::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void StateMachine::Start() {
    if (running_) return;
    if (!initialised_) {
        // Tasks are initialised on the first start only, not after a stop and restart. A failure
        // is logged and the graph still starts.
        initialised_ = true;
        for (const auto& s : states_) {
            auto init = [&](Task& t) {
                const std::string& error = t.Initialise();
                if (!error.empty())
                    engine::Debug::LogError("Graph \"" + name_ + "\", state \"" + s->name() +
                                            "\": task \"" + t.typeName() + "\": " + error);
            };
            if (ActionTask* list = s->task()) {
                init(*list);
                if (auto* al = dynamic_cast<ActionList*>(list))
                    for (auto& a : al->actions) init(*a);
            }
            for (Transition* t : s->outgoing())
                for (auto& c : t->conditions) init(*c);
        }
    }
    // Has to be set before EnterState, which does nothing on a machine that isn't running.
    running_ = true;
    paused_ = false;
    if (start_) EnterState(start_);
}

void StateMachine::Stop() {
    if (!running_) return;
    // Cleared before the exit hook runs, so a state change or second Stop requested from there is
    // ignored.
    running_ = false;
    paused_ = false;
    if (current_) {
        State* s = current_;
        SetEnabledConditions(s, false);
        s->Exit();
        current_ = nullptr;
    }
    onFixedUpdate.Clear();
    onCollisionEnter.Clear();
}

void StateMachine::Pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    if (current_) current_->Pause();
}

void StateMachine::Resume() { paused_ = false; }

void StateMachine::SetEnabledConditions(State* state, bool enabled) {
    for (Transition* t : state->outgoing())
        for (auto& c : t->conditions) enabled ? c->Enable() : c->Disable();
}

void StateMachine::EnterState(State* state, Transition* via) { Enter(state, via, false); }

void StateMachine::ReturnToState(State* state) { Enter(state, nullptr, true); }

void StateMachine::Enter(State* state, Transition* via, bool keepIncoming) {
    if (!state || !running_) return;
    // The outermost entry sees depth 0 and the 32nd sees 31; a 33rd nested one sees 32 and stops
    // the graph.
    if (enterDepth_ >= kMaxEnterDepth) {
        engine::Debug::LogError("Graph \"" + name_ + "\", state \"" + state->name() +
                                "\": states keep entering each other; the graph stops.");
        Stop();
        return;
    }
    ++enterDepth_;
    if (current_) {
        State* old = current_;
        SetEnabledConditions(old, false);
        old->Exit();
        previous_ = old;
    }
    // Entry without a transition passes a null via, which resets every incoming mark.
    // ReturnToState keeps the marks, so the state still shows how it was first reached.
    if (!keepIncoming)
        for (Transition* t : state->incoming())
            t->SetStatus(t == via ? Status::Success : Status::Resting);
    // Set before the entry hook, since ActionState compares currentState() with itself there and
    // the hook may enter another state.
    current_ = state;
    SetEnabledConditions(state, true);
    state->Enter();
    --enterDepth_;
}

// True means the search is over, because a transition passed or a check moved or stopped the
// machine. The first match in outgoing order wins.
bool StateMachine::TryTransitions(bool withConditions) {
    State* s = current_;
    for (Transition* t : s->outgoing()) {
        if (t->hasConditions() != withConditions) continue;
        if (t->Passes()) {
            // A check may have moved the machine (a condition that posts);
            // the transition belongs to the state it was checked for.
            if (current_ == s && running_) EnterState(t->target, t);
            return true;
        }
        if (current_ != s || !running_) return true;
    }
    return false;
}

void StateMachine::Update() {
    if (!running_ || paused_ || !current_) return;
    Blackboard* bb = blackboardRef_.Get();
    // A machine built without a blackboard has a null slot and passes this test; only one that had
    // a blackboard and lost it stops.
    if (slot_.blackboard && !bb) {
        engine::Debug::LogError("Graph \"" + name_ + "\": its blackboard is gone; the graph stops.");
        // Cleared before Stop, so bound parameters used in exit hooks find no blackboard instead
        // of following a stale pointer.
        slot_.blackboard = nullptr;
        Stop();
        return;
    }
    // A state entered here waits for the next frame to be updated; ActionState has already run its
    // list on entry.
    if (TryTransitions(true)) return;
    State* s = current_;
    s->Update();
    // A state that finished during entry also leaves here, one frame later: its Update does
    // nothing and its status is no longer Running.
    if (current_ == s && running_ && s->status() != Status::Running) TryTransitions(false);
}

void StateMachine::FixedUpdate() {
    if (!running_ || paused_) return;
    onFixedUpdate.Raise();
}

}  // namespace graph
