#pragma once
// Registers the promotion video player.

namespace engine {
class TypeRegistry;
}

namespace PromotSystem {
void RegisterPromotVideoTypes(engine::TypeRegistry& registry);
}
