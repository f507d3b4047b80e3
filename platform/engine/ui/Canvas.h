#pragma once
// The root of a drawn UI tree. A root canvas in screen space drives its own
// rect transform to cover the screen: size = screen size / scale factor,
// scale = scale factor, so world x and y below it are screen pixels.
// Canvases draw (and take pointer hits) by sorting order; a nested canvas
// joins its parent's order unless it overrides sorting.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    // Scale factors at or below this (0 included) and non-finite ones are
    // held at it, so rect maths stay finite.
    static constexpr float kMinScaleFactor = 0.0001f;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float scaleFactor() const { return scaleFactor_; }
    // A canvas scaler on the same object sets this every frame.
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    bool isRootCanvas() const;
    // The top-most enabled canvas at or above this one.
    Canvas* rootCanvas() const;
    // The order this canvas draws in: its own when it is a root or
    // overrides sorting, else its parent canvas's.
    int renderOrder() const;
    RectTransform* rectTransform() const;
    // The pixel size a screen-space root covers.
    Vector2 pixelSize() const;

    // Brings a screen-space root's rect to the screen and its scaler;
    // does nothing when neither changed.
    void UpdateRootRect();

    // Draw (and hit) order across canvases; ties keep creation order.
    static std::vector<Canvas*> SortedRootsAndOverrides();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
