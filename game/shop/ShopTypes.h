#pragma once

namespace engine {
class TypeRegistry;
}

// The shop page and the daily bonus window.
void RegisterShopTypes(engine::TypeRegistry& registry);
