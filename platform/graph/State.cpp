/*
 * Carries a state from entry to exit and decides when a transition may leave it. Enter sets
 * Running before the hook, because ActionState runs its list at once and Finish ignores a state
 * that isn't running. Finishing only records the result; StateMachine reads it and then tries the
 * transitions without conditions.
 */
#include "graph/State.h"

#include "graph/StateMachine.h"

namespace graph {

// Stops at the first deciding answer: with anyCondition set, false then true passes and a third
// condition isn't checked.
bool Transition::Passes() {
    if (conditions.empty()) return source && source->status() != Status::Running;
    for (auto& c : conditions) {
        bool ok = c->Check();
        if (anyCondition && ok) return true;
        if (!anyCondition && !ok) return false;
    }
    return !anyCondition;
}

void State::Finish(bool success) {
    if (status_ != Status::Running) return;
    status_ = success ? Status::Success : Status::Failure;
}

void State::Enter() {
    status_ = Status::Running;
    OnEnter();
}

void State::Update() {
    if (status_ == Status::Running) OnUpdate();
}

void State::Exit() {
    OnExit();
    status_ = Status::Resting;
}

bool TakeActionList(std::unique_ptr<ActionTask>& task, std::unique_ptr<ActionList>& into) {
    auto* list = dynamic_cast<ActionList*>(task.get());
    if (!list) return false;
    // Ownership moves only after the cast succeeds; on refusal the caller's pointer still owns the
    // task.
    task.release();
    into.reset(list);
    return true;
}

bool ActionState::SetTask(std::unique_ptr<ActionTask> task) { return TakeActionList(task, actionList); }

bool ActionState::SetOption(std::string_view key, const nlohmann::json& value) {
    if (key != "repeat" || !value.is_boolean()) return false;
    repeatStateActions = value.get<bool>();
    return true;
}

void ActionState::OnValidate() {
    if (!actionList) actionList = std::make_unique<ActionList>();
}

void ActionState::OnEnter() { OnUpdate(); }

void ActionState::OnUpdate() {
    if (!actionList) {
        Finish(true);
        return;
    }
    Status s = actionList->Execute();
    // An action may have moved the machine elsewhere, and its result then belongs to a stay that
    // is over.
    if (s != Status::Running && !repeatStateActions && graph()->currentState() == this)
        Finish(s == Status::Success);
}

void ActionState::OnExit() {
    if (actionList) actionList->Stop();
}

void ActionState::OnPause() {
    if (actionList) actionList->Pause();
}

}  // namespace graph
