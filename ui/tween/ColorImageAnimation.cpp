#include "ui/tween/ColorImageAnimation.h"

#include "engine/time/Time.h"

void ColorImageAnimation::CheckChangeColor() {
    engine::Graphic* graphic = item.Get();
    if (colors.empty() || !graphic) return;
    if (timeIntervalLeft > 0) timeIntervalLeft -= engine::Time::unscaledDeltaTime();
    if (timeIntervalLeft <= 0) {
        timeIntervalLeft = timeInterval;
        const int count = static_cast<int>(colors.size());
        // An index set from outside may be anything; keep it in range.
        nowColorIndex = ((nowColorIndex + 1) % count + count) % count;
        graphic->SetColor(colors[static_cast<size_t>(nowColorIndex)]);
    }
}
