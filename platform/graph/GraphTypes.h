#pragma once
// Registers the graph runner's component types (Blackboard, GraphOwner)
// with their file fields.

namespace engine {
class TypeRegistry;
}

namespace graph {

void RegisterGraphTypes(engine::TypeRegistry& registry);

}  // namespace graph
