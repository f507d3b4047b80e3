/*
 * Each shortcut ends in a detail::PropertyTween call with the object, the end value, the duration
 * and two small functions that read and write one property. Those functions get the object as an
 * argument and capture no pointer to it.
 */
#include "tween/RenderShortcuts.h"

#include "tween/ShortcutTween.h"

namespace tween {

using engine::Color;
using engine::Light;
using engine::Material;
using engine::SpriteRenderer;

Tween ColorTo(Material* material, const Color& end, float duration) {
    return ColorTo(material, "_Color", end, duration);
}

Tween ColorTo(Material* material, const std::string& property, const Color& end, float duration) {
    // The name is captured by value because the tween may still run when the caller's string is
    // gone.
    return detail::PropertyTween<Color>(
        material, end, duration, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, const Color& c) { m.SetColor(property, c); });
}

Tween Fade(Material* material, float alpha, float duration) {
    return detail::PropertyTween<float>(
        material, alpha, duration, [](const Material& m) { return m.color().a; },
        [](Material& m, float a) {
            // Starts from the colour of the moment, so red, green and blue changed meanwhile are
            // kept.
            Color c = m.color();
            c.a = a;
            m.SetColor(c);
        });
}

Tween ColorTo(Light* light, const Color& end, float duration) {
    return detail::PropertyTween<Color>(
        light, end, duration, [](const Light& l) { return l.color; },
        [](Light& l, const Color& c) { l.color = c; });
}

Tween Intensity(Light* light, float end, float duration) {
    return detail::PropertyTween<float>(
        light, end, duration, [](const Light& l) { return l.intensity; },
        [](Light& l, float v) { l.intensity = v; });
}

Tween ColorTo(SpriteRenderer* renderer, const Color& end, float duration) {
    return detail::PropertyTween<Color>(
        renderer, end, duration, [](const SpriteRenderer& r) { return r.color; },
        [](SpriteRenderer& r, const Color& c) { r.color = c; });
}

Tween Fade(SpriteRenderer* renderer, float alpha, float duration) {
    // Writes alpha alone. ColorTo on the same renderer writes the whole colour, so when both run
    // the later write decides the alpha.
    return detail::PropertyTween<float>(
        renderer, alpha, duration, [](const SpriteRenderer& r) { return r.color.a; },
        [](SpriteRenderer& r, float a) { r.color.a = a; });
}

}  // namespace tween
