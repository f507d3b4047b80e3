#pragma once
// Registers the promotion hub's component types, so scene and template
// files can name them.

namespace engine {
class TypeRegistry;
}

namespace PromotSystem {

void RegisterPromotCoreTypes(engine::TypeRegistry& registry);

}  // namespace PromotSystem
