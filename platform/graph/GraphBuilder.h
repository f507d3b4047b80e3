#pragma once
// Makes a running graph from a checked definition for one owner: creates
// the states and their tasks, fills each slot with its constant or binds
// it to the owner's blackboard variable, and links the transitions. A
// binding to a variable the blackboard lacks, or of another type, fails
// the build; every problem is one line naming the graph and the state.

#include <memory>
#include <string>
#include <vector>

#include "graph/GraphDefinition.h"
#include "graph/StateMachine.h"
#include "graph/TaskRegistry.h"

namespace graph {

class GraphBuilder {
public:
    struct Result {
        std::unique_ptr<StateMachine> graph;  // none when errors is not empty
        std::vector<std::string> errors;
    };
    static Result Build(const GraphDefinition& definition, const TaskRegistry& tasks,
                        engine::Component* agent, Blackboard* blackboard);

private:
    static std::unique_ptr<Task> MakeTask(const TaskDefinition& def, const TaskRegistry& tasks,
                                          StateMachine& graph, const std::string& state,
                                          std::vector<std::string>& errors);
};

}  // namespace graph
