#pragma once
// Registration of the ad client's own component, the event receiver.

namespace engine {
class TypeRegistry;
}

namespace ads {
void RegisterAdClientTypes(engine::TypeRegistry& registry);
}
