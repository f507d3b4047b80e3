/*
 * Works out a graphic's drawn colour, hit test and layout requests from its object's current
 * transform and parents at each call, so moving it in the tree needs no update here.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

Color Graphic::GetRenderColor() const {
    const Color& tint = renderer_.GetColor();
    float groupAlpha = CanvasGroup::InheritedAlpha(gameObject());
    // Group alpha scales only the alpha channel: colour alpha 0.8, tint alpha 0.5 and group alpha
    // 0.5 give 0.2.
    return Color(color_.r * tint.r, color_.g * tint.g, color_.b * tint.b,
                 color_.a * tint.a * groupAlpha);
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint);
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
