#pragma once
// A state of a state machine and the transitions between states. The
// machine enters a state, runs it every frame until it finishes or a
// transition leaves it, and exits it; pausing the machine pauses it. A
// transition is taken when its conditions hold (all, or any, in order);
// one without conditions is taken once its state has finished. Each
// transition remembers whether the machine last came through it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "graph/ActionList.h"
#include "graph/Status.h"
#include "graph/Task.h"

namespace graph {

class State;
class StateMachine;

class Transition {
public:
    State* source = nullptr;
    State* target = nullptr;
    std::vector<std::unique_ptr<ConditionTask>> conditions;
    // True: any condition suffices; false: all must hold.
    bool anyCondition = false;

    // Success while the machine's current stay in `target` began through
    // this transition; failure or resting otherwise.
    Status status() const { return status_; }
    void SetStatus(Status s) { status_ = s; }
    bool hasConditions() const { return !conditions.empty(); }
    bool Passes();

private:
    Status status_ = Status::Resting;
};

class State {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    const std::string& name() const { return name_; }
    StateMachine* graph() const { return graph_; }
    // Running while active and not finished; the finish result after.
    Status status() const { return status_; }
    const std::vector<Transition*>& incoming() const { return incoming_; }
    const std::vector<Transition*>& outgoing() const { return outgoing_; }

    // The state-finish operation: the state stops running; transitions
    // without conditions may now leave it.
    void Finish(bool success = true);

    // The state's task (its action list), when it has one. The setter
    // refuses a task of a kind the state cannot run.
    virtual ActionTask* task() const { return nullptr; }
    virtual bool SetTask(std::unique_ptr<ActionTask> task) { return task == nullptr; }
    // An option of the state in the graph file ("repeat"); false when the
    // state has no such option or the value does not fit.
    virtual bool SetOption(std::string_view key, const nlohmann::json& value) {
        (void)key;
        (void)value;
        return false;
    }

    // Runner calls; hooks run around the bookkeeping.
    void Validate() { OnValidate(); }
    void Enter();
    void Update();
    void Exit();
    void Pause() { OnPause(); }

protected:
    virtual void OnValidate() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnPause() {}

private:
    friend class GraphBuilder;
    friend class StateMachine;
    std::string name_;
    StateMachine* graph_ = nullptr;
    Status status_ = Status::Resting;
    std::vector<Transition*> incoming_;
    std::vector<Transition*> outgoing_;
};

// The plain state: runs its action list on entry and every frame after;
// once the list ends the state finishes, or, with repeatStateActions, the
// list starts over on the next frame.
class ActionState : public State {
public:
    std::unique_ptr<ActionList> actionList;
    bool repeatStateActions = false;

    ActionTask* task() const override { return actionList.get(); }
    bool SetTask(std::unique_ptr<ActionTask> task) override;
    bool SetOption(std::string_view key, const nlohmann::json& value) override;

protected:
    void OnValidate() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnPause() override;
};

// For states holding an action list: takes `task` when it is one.
bool TakeActionList(std::unique_ptr<ActionTask>& task, std::unique_ptr<ActionList>& into);

}  // namespace graph
