#pragma once
// Registration of the analytics event base and its bootstrap.

namespace engine {
class TypeRegistry;
}

void RegisterSdkAnalyticsTypes(engine::TypeRegistry& registry);
