#pragma once
// A region of a texture drawn as one picture: the rect in texture pixels,
// a pivot (fraction of the rect), pixels per world unit and a nine-slice
// border. Its native UI size is the rect's size in pixels.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Sprite : public Object {
public:
    // A rect outside the texture is clipped to it; a non-positive
    // pixelsPerUnit becomes 100. Border: left, bottom, right, top pixels.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, const Vector4& border = {});

    Texture2D* texture() const { return texture_.Get(); }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }
    // Width and height in pixels.
    Vector2 nativeSize() const { return rect_.size(); }

private:
    Sprite() = default;

    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace engine
