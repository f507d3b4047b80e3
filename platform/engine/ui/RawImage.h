#pragma once
// A graphic that shows a texture as it is, or the part of it given by a
// normalised uv rect (tiling when the rect is larger than 0..1).

#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    Texture2D* texture() const { return texture_.Get(); }
    const Ref<Texture2D>& textureRef() const { return texture_; }
    void SetTexture(Texture2D* texture) { texture_ = Ref<Texture2D>(texture); }
    void SetTextureRef(const Ref<Texture2D>& texture) { texture_ = texture; }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& rect) { uvRect_ = rect; }
    // Sizes the rect to the texture's pixels times the uv rect's size.
    void SetNativeSize();

private:
    Ref<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
