/*
 * Keeps one table of task kinds and one cache of graphs for a world, reached as a world service.
 * Load fetches an asset's text, hands it to Read for checking against tasks_, and files the
 * outcome under the name. Extra task kinds therefore have to be registered before the first Load
 * of a graph that names them: a later registration doesn't bring a cached failure back.
 */
#include "graph/GraphSystem.h"

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "graph/GraphReader.h"
#include "graph/StandardTasks.h"

namespace graph {

GraphSystem::GraphSystem() { RegisterStandardTasks(tasks_); }

GraphSystem& GraphSystem::Install(engine::World& world) {
    if (auto* existing = world.GetService<GraphSystem>()) return *existing;
    return world.AddService(std::make_unique<GraphSystem>());
}

GraphSystem* GraphSystem::Get() {
    engine::World* world = engine::World::Current();
    return world ? world->GetService<GraphSystem>() : nullptr;
}

std::shared_ptr<const GraphDefinition> GraphSystem::Read(std::string_view name,
                                                         std::string_view text) const {
    GraphReader::Result r = GraphReader::Read(name, text, tasks_);
    for (const std::string& e : r.errors) engine::Debug::LogError(e);
    if (!r.graph) return nullptr;
    return std::make_shared<const GraphDefinition>(std::move(*r.graph));
}

std::shared_ptr<const GraphDefinition> GraphSystem::Load(std::string_view resourceName) {
    std::string key(resourceName);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    std::shared_ptr<const GraphDefinition> def;
    if (std::optional<std::string> text = engine::Resources::LoadText(resourceName)) {
        def = Read(resourceName, *text);
    } else {
        engine::Debug::LogError(GraphError(resourceName, {}, "no graph file of that name"));
    }
    // Stored even when def is null, so a missing asset also answers null from the cache and is
    // reported only once.
    loaded_.emplace(std::move(key), def);
    return def;
}

}  // namespace graph
