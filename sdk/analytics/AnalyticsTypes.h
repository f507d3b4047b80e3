#pragma once
// Registration of the analytics event base and its bootstrap.

namespace engine {
class TypeRegistry;
}

// Also puts the bootstrap's statics back to their start values.
void RegisterSdkAnalyticsTypes(engine::TypeRegistry& registry);
