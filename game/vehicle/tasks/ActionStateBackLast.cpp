/*
 * Runs an action list as a graph state and, once the list is done, sends the machine back along
 * the transition that led here. Entering, updating, pausing and leaving are all forwarded to that
 * list.
 */
#include "game/vehicle/tasks/ActionStateBackLast.h"

#include "graph/StateMachine.h"

bool ActionStateBackLast::SetTask(std::unique_ptr<graph::ActionTask> task) {
    return graph::TakeActionList(task, actionList);
}

bool ActionStateBackLast::SetOption(std::string_view key, const nlohmann::json& value) {
    if (key != "repeat" || !value.is_boolean()) return false;
    repeatStateActions = value.get<bool>();
    return true;
}

void ActionStateBackLast::OnValidate() {
    if (actionList) return;
    actionList = std::make_unique<graph::ActionList>();
    actionList->executionMode = graph::ExecutionMode::Parallel;
}

// Runs the list at once, so actions that end immediately can send the machine back during entry.
void ActionStateBackLast::OnEnter() { OnUpdate(); }

void ActionStateBackLast::OnUpdate() {
    if (!actionList) return;
    graph::Status s = actionList->Execute();
    // An action may itself have switched the graph during Execute; the currentState check then
    // prevents a second jump.
    if (s != graph::Status::Running && !repeatStateActions && graph()->currentState() == this)
        BackLast();
}

void ActionStateBackLast::BackLast() {
    for (graph::Transition* t : incoming()) {
        if (t->status() != graph::Status::Success) continue;
        graph()->ReturnToState(t->source);
        // Clearing the success mark keeps a later visit by another route from returning through
        // this transition.
        t->SetStatus(graph::Status::Failure);
        return;
    }
    Finish();
}

void ActionStateBackLast::OnExit() {
    if (actionList) actionList->Stop();
}

void ActionStateBackLast::OnPause() {
    if (actionList) actionList->Pause();
}
