#pragma once
// Registration of the app and publisher settings, the link buttons, the
// region gate and the version actions.

namespace engine {
class TypeRegistry;
}

void RegisterSdkAppInfoTypes(engine::TypeRegistry& registry);
