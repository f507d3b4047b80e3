#pragma once
// The graph runner's per-world state: the table of task and state kinds
// (the standard set registered at install; libraries above add theirs) and
// the graphs read so far, by resource name. A graph file is read and
// checked once per world; a file that fails its check is remembered as
// failed, so its errors are logged once.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "graph/GraphDefinition.h"
#include "graph/TaskRegistry.h"

namespace engine {
class World;
}

namespace graph {

class GraphSystem {
public:
    GraphSystem();
    GraphSystem(const GraphSystem&) = delete;
    GraphSystem& operator=(const GraphSystem&) = delete;

    // The world's runner state, made on first call; a second call returns it.
    static GraphSystem& Install(engine::World& world);
    // The current world's, or null when there is no world or none installed.
    static GraphSystem* Get();

    TaskRegistry& tasks() { return tasks_; }
    const TaskRegistry& tasks() const { return tasks_; }

    // The checked graph of text asset `resourceName` (resources/<name>.json),
    // or null with each problem logged as an error.
    std::shared_ptr<const GraphDefinition> Load(std::string_view resourceName);
    // Reads graph text under `name` without caching (tools, tests).
    std::shared_ptr<const GraphDefinition> Read(std::string_view name, std::string_view text) const;

private:
    TaskRegistry tasks_;
    std::unordered_map<std::string, std::shared_ptr<const GraphDefinition>> loaded_;
};

}  // namespace graph
