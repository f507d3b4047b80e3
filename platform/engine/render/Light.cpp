/*
 * Lists the light with the render system while it is enabled; without a system nothing happens.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::Get()) system->AddLight(this);
}

void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::Get()) system->RemoveLight(this);
}

}  // namespace engine
