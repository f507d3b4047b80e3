#pragma once
// A state that runs its actions and then goes back to the state the
// machine came from: through the first incoming transition that reports
// it was taken. Entered without one (as the start state, say) it finishes
// instead. Its actions run in parallel unless the graph says otherwise.

#include <memory>
#include <string_view>

#include "graph/ActionList.h"
#include "graph/State.h"

class ActionStateBackLast : public graph::State {
public:
    std::unique_ptr<graph::ActionList> actionList;
    bool repeatStateActions = false;

    graph::ActionTask* task() const override { return actionList.get(); }
    // Accepts only an action list.
    bool SetTask(std::unique_ptr<graph::ActionTask> task) override;
    bool SetOption(std::string_view key, const nlohmann::json& value) override;

    void BackLast();

protected:
    void OnValidate() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnPause() override;
};
