/*
 * Derives layout sizes and the drawn rect from the sprite on show, which is the override while one
 * is set. Native and preferred sizes both go through pixelsPerUnit, so they agree.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSpriteRef(const Ref<Sprite>& sprite) {
    if (sprite == sprite_ && sprite_.Get() == sprite.Get()) return;
    sprite_ = sprite;
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // Infinity gives 0 like NaN, not the upper bound.
    fillAmount_ = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
}

float Image::pixelsPerUnit() const {
    const Sprite* s = overrideSprite();
    if (!s) return 1.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit against a reference of 100 gives 2, so 64 pixels take 32
    // units.
    return reference > 0.0f ? s->pixelsPerUnit() / reference : 1.0f;
}

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // sizeDelta equals the real size only when both anchors coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->nativeSize() / ppu);
}

Rect Image::GetDrawingRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return Rect();
    Rect r = rt->rect();
    const Sprite* s = overrideSprite();
    if (preserveAspect_ && s && s->rect().width > 0.0f && s->rect().height > 0.0f &&
        r.width != 0.0f && r.height != 0.0f) {
        const float spriteRatio = s->rect().width / s->rect().height;
        const float rectRatio = r.width / r.height;
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            // The pivot decides where the freed space goes: a 2:1 sprite in a 100 by 100 rect gets
            // height 50, and pivot y 0.5 moves it by 25.
            r.y += (r.height - h) * rt->pivot().y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * rt->pivot().x;
            r.width = w;
        }
    }
    // Cuts the rect already fitted to the aspect; radial methods leave it whole.
    if (type_ == Type::Filled) {
        if (fillMethod_ == FillMethod::Horizontal) {
            const float w = r.width * fillAmount_;
            // Keeps the right edge in place: width 100 at fill 0.25 moves x by 75.
            if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right)) r.x += r.width - w;
            r.width = w;
        } else if (fillMethod_ == FillMethod::Vertical) {
            const float h = r.height * fillAmount_;
            if (fillOrigin_ == static_cast<int>(OriginVertical::Top)) r.y += r.height - h;
            r.height = h;
        }
    }
    return r;
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite();
    return s ? s->nativeSize().x / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite();
    return s ? s->nativeSize().y / pixelsPerUnit() : 0.0f;
}

}  // namespace engine
