#include "graph/Task.h"

#include "engine/core/Component.h"
#include "graph/StateMachine.h"

namespace graph {

engine::Component* Task::agent() const { return graph_ ? graph_->agent() : nullptr; }

engine::Transform* Task::agentTransform() const {
    engine::Component* a = agent();
    return a ? a->transform() : nullptr;
}

Blackboard* Task::blackboard() const { return graph_ ? graph_->blackboard() : nullptr; }

const std::string& Task::Initialise() {
    if (!initialised_) {
        initialised_ = true;
        error_ = OnInit();
    }
    return error_;
}

Status ActionTask::Execute() {
    if (hasError()) {
        status_ = Status::Failure;
        return status_;
    }
    if (status_ != Status::Running) {
        status_ = Status::Running;
        paused_ = false;
        OnExecute();
    }
    paused_ = false;
    if (status_ == Status::Running) OnUpdate();
    return status_;
}

void ActionTask::EndAction(bool success) {
    if (status_ != Status::Running) return;
    status_ = success ? Status::Success : Status::Failure;
    paused_ = false;
    OnStop();
}

void ActionTask::Stop() {
    if (status_ != Status::Running) return;
    status_ = Status::Resting;
    paused_ = false;
    OnStop();
}

void ActionTask::Pause() {
    if (status_ != Status::Running || paused_) return;
    paused_ = true;
    OnPause();
}

bool ConditionTask::Check() {
    if (hasError()) return false;
    return OnCheck() != invert;
}

void ConditionTask::Enable() {
    if (enabled_ || hasError()) return;
    enabled_ = true;
    OnEnable();
}

void ConditionTask::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    OnDisable();
}

}  // namespace graph
