#include "ui/tween/ValueAnimations.h"

#include <cmath>

#include "tween/Tweening.h"

void ValueAnimation::StartTween() {
    tween::Kill(tween::TweenId::Of(this));
    Value() = startValue;
    Refresh();
    // Targeting the component itself ends the tween quietly once the
    // component is gone, even when it loops for ever.
    tween::To([this] { return Value(); }, [this](float v) { Value() = v; }, endValue, duration)
        .SetLoops(loopCount, loopType)
        .SetUpdate(true)
        .SetEase(easeType)
        .SetId(tween::TweenId::Of(this))
        .SetTarget(engine::Ref<engine::Object>(this))
        .SetDelay(delay)
        .OnUpdate([this] { Refresh(); });
}

void ValueAnimation::EndTween() {
    tween::Kill(tween::TweenId::Of(this));
}

void ColorAnimation::FreshColor() {
    if (engine::Graphic* graphic = item.Get())
        graphic->SetColor(colorGradient.Evaluate(currentValue));
}

namespace {

// Byte length of the first `count` characters of UTF-8 text, so tips in
// any language grow a whole character at a time.
size_t PrefixBytes(const std::string& text, long count) {
    size_t i = 0;
    for (long n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

void TextAnimation::FreshText() {
    engine::Text* text = item.Get();
    if (!text) return;
    const long n = std::isfinite(currentLength) ? static_cast<long>(std::trunc(currentLength)) : 0;
    text->SetText(n <= 0 ? std::string() : tipInfo.substr(0, PrefixBytes(tipInfo, n)));
}
