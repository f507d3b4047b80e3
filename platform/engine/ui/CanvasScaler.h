#pragma once
// Picks the scale factor of the canvas on its object: a constant factor, or
// one that scales a reference resolution to the screen, matching width,
// height or a blend of them (in log space, so halving and doubling weigh the
// same), or expanding or shrinking to fit.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: pixels the layout was made for.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches width, 1 height.
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize: dpi the layout was made for.
    float defaultSpriteDPI = 96.0f;
    float fallbackScreenDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of `screenSize` pixels at `dpi`; always
    // positive and finite.
    float ComputeScaleFactor(const Vector2& screenSize, float dpi) const;
};

}  // namespace engine
