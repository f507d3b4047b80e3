#include "tween/UiShortcuts.h"

#include "tween/ShortcutTween.h"

namespace tween {

using engine::CanvasGroup;
using engine::Color;
using engine::Graphic;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

Tween AnchorPos(RectTransform* rect, const Vector2& end, float duration) {
    return detail::PropertyTween<Vector2>(
        rect, end, duration, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

Tween AnchorPos3D(RectTransform* rect, const Vector3& end, float duration) {
    return detail::PropertyTween<Vector3>(
        rect, end, duration, [](const RectTransform& r) { return r.anchoredPosition3D(); },
        [](RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); });
}

Tween AnchorPosX(RectTransform* rect, float end, float duration) {
    return detail::PropertyTween<float>(
        rect, end, duration, [](const RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            Vector2 p = r.anchoredPosition();
            p.x = x;
            r.SetAnchoredPosition(p);
        });
}

Tween AnchorPosY(RectTransform* rect, float end, float duration) {
    return detail::PropertyTween<float>(
        rect, end, duration, [](const RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            Vector2 p = r.anchoredPosition();
            p.y = y;
            r.SetAnchoredPosition(p);
        });
}

Tween SizeDelta(RectTransform* rect, const Vector2& end, float duration) {
    return detail::PropertyTween<Vector2>(
        rect, end, duration, [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

Tween ColorTo(Graphic* graphic, const Color& end, float duration) {
    return detail::PropertyTween<Color>(
        graphic, end, duration, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); });
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
    return detail::PropertyTween<float>(
        graphic, alpha, duration, [](const Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        });
}

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return detail::PropertyTween<float>(
        group, alpha, duration, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween FillAmount(engine::Image* image, float amount, float duration) {
    return detail::PropertyTween<float>(
        image, amount, duration, [](const engine::Image& i) { return i.fillAmount(); },
        [](engine::Image& i, float a) { i.SetFillAmount(a); });
}

Tween ShakeAnchorPos(RectTransform* rect, const ShakeSettings& settings) {
    return detail::PropertyShake(
        rect, settings, [](const RectTransform& r) { return r.anchoredPosition3D(); },
        [](RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); });
}

}  // namespace tween
