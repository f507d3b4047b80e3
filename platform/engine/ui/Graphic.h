#pragma once
// Base of everything a canvas draws: a colour, whether it is a raycast
// target, and the renderer-side tint and alpha that controls and fades
// apply on top of the colour. Graphics are drawn and hit in the canvas's
// order: depth first in sibling order.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// The part of a graphic that the drawing side owns: a tint colour and an
// alpha, both multiplied into the graphic's colour.
class CanvasRenderer {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

private:
    Color color_ = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    CanvasRenderer& canvasRenderer() { return renderer_; }
    const CanvasRenderer& canvasRenderer() const { return renderer_; }
    // Selectables tint their target graphic through the renderer colour.
    void SetTint(const Color& tint) { renderer_.SetColor(Color(tint.r, tint.g, tint.b, tint.a)); }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this graphic; null when there is none.
    Canvas* canvas() const;

    // Colour times renderer tint times the inherited canvas-group alpha:
    // what a presenter would draw.
    Color GetRenderColor() const;

    // True when `screenPoint` (pixels) lies inside this graphic's rect.
    virtual bool Raycast(const Vector2& screenPoint) const;

    // The graphic's preferred size changed (new text, new sprite).
    void SetLayoutDirty();

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    Color color_ = Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool raycastTarget_ = true;
    CanvasRenderer renderer_;
};

}  // namespace engine
