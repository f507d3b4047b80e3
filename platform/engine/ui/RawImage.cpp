/*
 * Resizes a raw image's rect to the pixel size of the texture part it shows.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    const Texture2D* t = texture_.Get();
    RectTransform* rt = rectTransform();
    if (!t || !rt) return;
    // With both anchors equal, the size delta is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(std::round(static_cast<float>(t->width()) * uvRect_.width),
                             std::round(static_cast<float>(t->height()) * uvRect_.height)));
}

}  // namespace engine
