#pragma once
// A value gauge: shows a value against a full scale as image fills, two
// markers, a needle, a colour blend and a label. The displayed fraction
// runs toward the value at a bounded speed; a warning image and a one-shot
// warning tween react to a warning band, and tween groups play while the
// display rises or falls.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tween/UITween.h"

class ImageSlot : public engine::MonoBehaviour {
public:
    std::string head;
    std::string middle = "/";
    std::string trail = "t";
    bool onlyShowPercent = false;
    bool onlyShowTotal = false;
    bool onlyShowCurrent = false;
    engine::Ref<engine::Text> text;
    // Numeric format of every value in the label.
    std::string strFormat = "f0";
    float maxSlot = 0.0f;
    float targetSlot = 0.0f;
    float currentSlot = 0.0f;
    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> currentTargetImage;
    engine::Ref<engine::Image> targetMaxImage;
    engine::Ref<engine::Image> colorChangeImage;
    engine::Color normalColor{0, 0, 0, 0};
    engine::Color warningColor{0, 0, 0, 0};
    // Fractions 0..1; the display starts at -1 so its first frame refreshes.
    float targetPercent = 0.0f;
    float currentPercent = -1.0f;
    engine::Ref<engine::Image> targetPoleImage;
    engine::Ref<engine::Image> currentPoleImage;
    engine::Vector3 targetPoleStartLocalPosition;
    engine::Vector3 targetPoleEndLocalPosition;
    engine::Ref<engine::GameObject> rotationPointer;
    engine::Vector3 targetRotationPointerStartRotation;
    engine::Vector3 targetRotationPointerEndRotation;
    engine::Ref<engine::Image> warningImage;
    // Scaled seconds of warning before warningTween plays, once.
    float warningTimeLeft = 2.0f;
    engine::Ref<UITween> warningTween;
    // (low, high), both ends included.
    engine::Vector2 warningFillValue;
    // Fraction per second.
    float maxDelataSpeed = 100.0f;
    std::vector<engine::Ref<UITween>> upFillTweening;
    std::vector<engine::Ref<UITween>> downFillTweening;

    // max must be positive.
    void Init(float max, float target);
    void FreshInfo(float currentValue, bool refreshImmediately);
    void ToggleFillTweening(const std::vector<engine::Ref<UITween>>& targetTweenArray,
                            bool tweenFlag);

protected:
    void Update() override;

private:
    void RefreshDisplay();
    void PlacePole(engine::Image* pole, float fraction);
    std::string Format(float value) const;
};
