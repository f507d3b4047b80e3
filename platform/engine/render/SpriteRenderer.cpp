/*
 * Turns the sprite's rect and pivot into a flat box around the renderer's origin.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    const Sprite* s = sprite.Get();
    if (!s) return Bounds(Vector3(), Vector3());
    const float ppu = s->pixelsPerUnit();
    const Vector2 size = s->rect().size() / ppu;
    Vector2 pivot = s->pivot();
    if (flipX) pivot.x = 1.0f - pivot.x;
    if (flipY) pivot.y = 1.0f - pivot.y;
    // A pivot of (0, 0) with size 2 by 1 centres the box at (1, 0.5); flipX moves that to (-1,
    // 0.5).
    const Vector3 center((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f);
    return Bounds(center, Vector3(size.x, size.y, 0.0f));
}

}  // namespace engine
