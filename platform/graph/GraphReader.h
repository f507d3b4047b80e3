#pragma once
// Reads a graph file (docs/behaviour-graphs.md gives its form) into a
// definition and checks it against the task table: every state named once,
// a known state kind, known task kinds of the right sort (actions in
// action lists, conditions on transitions), known slots, bindings of the
// form {"var": "Name"} on parameters only, transitions to states that
// exist. Nesting deeper than the JSON reader's limit is refused. It never
// throws; each problem is one line "Graph "<name>", state "<state>": ...".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphDefinition.h"
#include "graph/TaskRegistry.h"

namespace graph {

class GraphReader {
public:
    struct Result {
        std::optional<GraphDefinition> graph;
        std::vector<std::string> errors;
    };
    static Result Read(std::string_view name, std::string_view text, const TaskRegistry& tasks);
};

// "Graph "<graph>"" or "Graph "<graph>", state "<state>"", then ": " and
// `what`: the form of every graph error line.
std::string GraphError(std::string_view graph, std::string_view state, std::string_view what);

}  // namespace graph
