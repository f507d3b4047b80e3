#pragma once
// Ready-made tweens of UI elements: a RectTransform's anchored position and
// size, a Graphic's colour and alpha, a CanvasGroup's alpha and an Image's
// fill amount. A
// RectTransform is its object's Transform, so killing by it stops these and
// the Transform shortcuts' position, rotation and scale tweens of the same
// object alike. A null element gives an inert handle.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tween/ShakePath.h"
#include "tween/Tween.h"

namespace tween {

Tween AnchorPos(engine::RectTransform* rect, const engine::Vector2& end, float duration);
Tween AnchorPos3D(engine::RectTransform* rect, const engine::Vector3& end, float duration);
Tween AnchorPosX(engine::RectTransform* rect, float end, float duration);
Tween AnchorPosY(engine::RectTransform* rect, float end, float duration);
Tween SizeDelta(engine::RectTransform* rect, const engine::Vector2& end, float duration);

// The whole colour, or only its alpha (red, green and blue are read fresh
// on every write, so a colour change meanwhile is kept).
Tween ColorTo(engine::Graphic* graphic, const engine::Color& end, float duration);
Tween Fade(engine::Graphic* graphic, float alpha, float duration);
Tween Fade(engine::CanvasGroup* group, float alpha, float duration);

// An Image's fill amount (0..1 as the image stores it).
Tween FillAmount(engine::Image* image, float amount, float duration);

// Shake of the 3D anchored position; ends where it started.
Tween ShakeAnchorPos(engine::RectTransform* rect, const ShakeSettings& settings);

}  // namespace tween
