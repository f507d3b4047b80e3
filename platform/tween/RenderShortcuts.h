#pragma once
// Tween shortcuts for world-space looks: a material's colour (or any named
// colour property), a light's colour and intensity, a sprite renderer's
// colour. Each tween targets the material, light or renderer itself, so a
// kill by that object stops it and it ends quietly when the object goes.

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tween/Tween.h"

namespace tween {

Tween ColorTo(engine::Material* material, const engine::Color& end, float duration);
Tween ColorTo(engine::Material* material, const std::string& property, const engine::Color& end,
              float duration);
Tween Fade(engine::Material* material, float alpha, float duration);

Tween ColorTo(engine::Light* light, const engine::Color& end, float duration);
Tween Intensity(engine::Light* light, float end, float duration);

Tween ColorTo(engine::SpriteRenderer* renderer, const engine::Color& end, float duration);
Tween Fade(engine::SpriteRenderer* renderer, float alpha, float duration);

}  // namespace tween
