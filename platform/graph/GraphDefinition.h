#pragma once
// A graph as its file describes it, read and checked but not yet built:
// states in file order with their action lists and transitions, and for
// each task its kind name and the values or bindings of its slots. One
// definition serves every owner that runs the graph.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace graph {

struct TaskDefinition {
    std::string type;
    // Slot name -> a constant, or {"var": "Name"} for a blackboard binding.
    std::vector<std::pair<std::string, nlohmann::json>> with;
    bool invert = false;  // conditions only
};

struct TransitionDefinition {
    std::string to;
    std::vector<TaskDefinition> conditions;
    bool anyCondition = false;
};

struct StateDefinition {
    std::string name;
    std::string kind = "ActionState";
    bool hasActions = false;
    bool parallel = false;
    std::vector<std::pair<std::string, nlohmann::json>> options;
    std::vector<TaskDefinition> actions;
    std::vector<TransitionDefinition> transitions;
};

struct GraphDefinition {
    std::string name;
    std::string start;
    std::vector<StateDefinition> states;
};

}  // namespace graph
