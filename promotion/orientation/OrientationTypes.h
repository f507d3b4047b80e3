#pragma once
// Registers the orientation components of the promotion windows, so
// templates can name them.

namespace engine {
class TypeRegistry;
}

namespace PromotSystem {

void RegisterPromotOrientationTypes(engine::TypeRegistry& registry);

}  // namespace PromotSystem
