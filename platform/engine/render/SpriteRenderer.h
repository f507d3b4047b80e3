#pragma once
// Draws a sprite in the world: tinted by a colour, optionally flipped, in
// the order of its sorting order. Its local bounds are the sprite's rect
// in world units (pixels over pixels per unit) around the sprite's pivot.

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;

    Bounds localBounds() const override;
};

}  // namespace engine
