#pragma once
// Registration of the promotion views.

namespace engine {
class TypeRegistry;
}

void RegisterPromotionViewsTypes(engine::TypeRegistry& registry);
