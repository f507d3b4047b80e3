#pragma once
// Registration of the rate-me handler.

namespace engine {
class TypeRegistry;
}

// Also puts the handler's statics back to their start values.
void RegisterSdkRatemeTypes(engine::TypeRegistry& registry);
