/*
 * Builds a sprite from a texture region, correcting a rect or scale it cannot use and returning a
 * sprite all the same.
 */
#include "engine/image/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = Ref<Texture2D>(texture);
    Rect r = rect;
    // Without a texture there are no bounds to clip to: the rect is kept as given and no name is
    // set.
    if (texture) {
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        // On a texture 40 pixels wide, a rect from -10 to 50 becomes 0 to 40. One wholly outside
        // collapses to zero width or height.
        const float x0 = std::clamp(r.xMin(), 0.0f, w), x1 = std::clamp(r.xMax(), 0.0f, w);
        const float y0 = std::clamp(r.yMin(), 0.0f, h), y1 = std::clamp(r.yMax(), 0.0f, h);
        Rect clipped = Rect::MinMaxRect(x0, y0, x1, y1);
        if (clipped.x != r.x || clipped.y != r.y || clipped.width != r.width ||
            clipped.height != r.height) {
            Debug::LogWarning("Sprite.Create: rect clipped to the texture '" + texture->name() +
                              "'.");
        }
        r = clipped;
        sprite->SetName(texture->name());
    }
    sprite->rect_ = r;
    sprite->pivot_ = pivot;
    // NaN and infinity become 100 too.
    sprite->pixelsPerUnit_ =
        (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f) ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    return sprite;
}

}  // namespace engine
