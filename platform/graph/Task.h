#pragma once
// The tasks a graph is made of. An action task runs inside a state: the
// runner initialises it once when the graph starts, starts it when it is
// reached, runs it every frame while it runs, stops it when it ends or its
// state is left, and pauses it when the graph pauses; it ends itself with
// success or failure. A condition task answers one check. Tasks are
// created and owned by their graph and live as long as it does; every
// hook is an empty virtual, so a task overrides only what it uses.

#include <string>

#include "graph/Status.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace graph {

class Blackboard;
class StateMachine;

class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    // The graph's owner component; for tasks on a transform, its transform.
    engine::Component* agent() const;
    engine::Transform* agentTransform() const;
    Blackboard* blackboard() const;
    StateMachine* graph() const { return graph_; }
    // The registered type name ("Car.FixRotation").
    const std::string& typeName() const { return typeName_; }

    // Runs OnInit once; an error text is logged by the graph and the task
    // then counts as failed whenever it is run or checked.
    const std::string& Initialise();
    bool initialised() const { return initialised_; }
    bool hasError() const { return !error_.empty(); }

protected:
    // Empty for no error.
    virtual std::string OnInit() { return {}; }

private:
    friend class GraphBuilder;
    StateMachine* graph_ = nullptr;
    std::string typeName_;
    std::string error_;
    bool initialised_ = false;
};

class ActionTask : public Task {
public:
    Status status() const { return status_; }
    bool isRunning() const { return status_ == Status::Running; }
    bool isPaused() const { return paused_; }

    // One frame of the action: starts it when it is not running (start,
    // then its first frame), else runs a frame. Returns the status after.
    Status Execute();
    // Interrupts a running action: stop, then resting. No effect otherwise.
    void Stop();
    // Pauses a running action until its next Execute.
    void Pause();
    // Back to resting without a stop (for an action that has ended).
    void Reset() {
        if (!isRunning()) status_ = Status::Resting;
    }

protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    virtual void OnPause() {}
    // Ends the action from inside any hook: stop runs, then the status is
    // final until the action is run again. No effect when not running.
    void EndAction(bool success);

private:
    Status status_ = Status::Resting;
    bool paused_ = false;
};

class ConditionTask : public Task {
public:
    // Set from the graph file: the answer is negated.
    bool invert = false;

    // The answer, negated when `invert`; false for a task that failed to
    // initialise.
    bool Check();
    // One line for the graph editor.
    virtual std::string Summary() const { return typeName(); }

    // While the state that owns the transition is active (for conditions
    // that listen to events).
    void Enable();
    void Disable();
    bool isEnabled() const { return enabled_; }

protected:
    virtual bool OnCheck() = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    bool enabled_ = false;
};

}  // namespace graph
