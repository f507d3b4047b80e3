/*
 * Registers Behaviour and Transform by name, with Component as their base, and binds each property
 * to a getter and setter pair, so that values written through the registry pass through the
 * ordinary setters.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterEngineCoreTypes(TypeRegistry& registry) {
    registry.Register<Behaviour, Component>("Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    registry.Register<Transform, Component>("Transform")
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace engine
