#pragma once
// A state's list of actions, run one after another (each starting once the
// one before it succeeded; a failure ends the list) or all at once (the
// list ends once every action has ended, failed if any failed). An empty
// list succeeds on its first frame.

#include <memory>
#include <vector>

#include "graph/Task.h"

namespace graph {

enum class ExecutionMode { Sequential = 0, Parallel = 1 };

class ActionList : public ActionTask {
public:
    ExecutionMode executionMode = ExecutionMode::Sequential;
    std::vector<std::unique_ptr<ActionTask>> actions;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;
    void OnPause() override;

private:
    size_t current_ = 0;
};

}  // namespace graph
