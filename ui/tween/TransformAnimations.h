#pragma once
// Looping animations of one transform value of a UI rectangle: its anchored
// position, its local rotation or its local scale. Starting one first stops
// every tween on the same rectangle, so of two such animations on one item
// only the one started last runs.

#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "ui/tween/LoopingAnimation.h"

class TransformAnimation : public LoopingAnimation {
public:
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;

    void StartTween() override;
    void EndTween() override;
    void OnDestroy() override { EndTween(); }

protected:
    // Puts `item` at `value` at once.
    virtual void Apply(engine::RectTransform& rect, const engine::Vector3& value) = 0;
    // The tween from the current value to `endValue`.
    virtual tween::Tween Animate(engine::RectTransform& rect) = 0;
};

class AnchorPositionAnimation : public TransformAnimation {
protected:
    void Apply(engine::RectTransform& rect, const engine::Vector3& value) override;
    tween::Tween Animate(engine::RectTransform& rect) override;
};

class RotationAnimation : public TransformAnimation {
public:
    tween::RotateMode rotateMode = tween::RotateMode::Fast;

protected:
    void Apply(engine::RectTransform& rect, const engine::Vector3& value) override;
    tween::Tween Animate(engine::RectTransform& rect) override;
};

class ScaleAnimation : public TransformAnimation {
protected:
    void Apply(engine::RectTransform& rect, const engine::Vector3& value) override;
    tween::Tween Animate(engine::RectTransform& rect) override;
};
