/*
 * Turns a screen size and dpi into one scale factor according to the chosen mode, without changing
 * any state. Canvas::UpdateRootRect calls it and divides the screen size by the result, which is
 * why the result is held at a positive minimum.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize, float dpi) const {
    float factor = 1.0f;
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            factor = scaleFactor;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            // Keeps zero and negative sizes out of the divisions and logarithms below.
            if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f ||
                screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
                factor = 1.0f;
                break;
            }
            const float logW = std::log2(screenSize.x / referenceResolution.x);
            const float logH = std::log2(screenSize.y / referenceResolution.y);
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight:
                    // A 1600 x 300 screen against 800 x 600 has logs 1 and -1; a match of 0.5
                    // blends them to 0, so the factor is 1, where averaging the ratios 2 and 0.5
                    // would give 1.25.
                    factor = std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight));
                    break;
                case ScreenMatchMode::Expand:
                    // The same screen gives 0.5 here, so the canvas becomes 3200 x 600 and covers
                    // the reference on both axes; Shrink gives 2 and a canvas of 800 x 150.
                    factor = Mathf::Min(screenSize.x / referenceResolution.x,
                                        screenSize.y / referenceResolution.y);
                    break;
                case ScreenMatchMode::Shrink:
                    factor = Mathf::Max(screenSize.x / referenceResolution.x,
                                        screenSize.y / referenceResolution.y);
                    break;
            }
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
            factor = defaultSpriteDPI > 0.0f ? screenDpi / defaultSpriteDPI : 1.0f;
            break;
        }
    }
    if (!std::isfinite(factor) || factor < Canvas::kMinScaleFactor)
        factor = Canvas::kMinScaleFactor;
    return factor;
}

}  // namespace engine
