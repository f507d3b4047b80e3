#include "graph/ActionList.h"

namespace graph {

void ActionList::OnExecute() {
    current_ = 0;
    for (auto& a : actions) a->Reset();
}

void ActionList::OnUpdate() {
    if (executionMode == ExecutionMode::Sequential) {
        // An action that ends at once hands over to the next in the same frame.
        while (current_ < actions.size()) {
            Status s = actions[current_]->Execute();
            if (!isRunning()) return;  // the list was stopped from inside an action
            if (s == Status::Running) return;
            if (s == Status::Failure) {
                EndAction(false);
                return;
            }
            ++current_;
        }
        EndAction(true);
        return;
    }
    bool allEnded = true;
    bool anyFailed = false;
    for (auto& a : actions) {
        Status s = a->status();
        if (s == Status::Running || s == Status::Resting) {
            s = a->Execute();
            if (!isRunning()) return;
        }
        if (s == Status::Running) allEnded = false;
        if (s == Status::Failure) anyFailed = true;
    }
    if (allEnded) EndAction(!anyFailed);
}

void ActionList::OnStop() {
    for (auto& a : actions) a->Stop();
}

void ActionList::OnPause() {
    for (auto& a : actions) a->Pause();
}

}  // namespace graph
