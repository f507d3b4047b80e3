#pragma once
// Sits on a garage panel: when the panel is shown, the main camera slides
// to the local position stored for that panel.

#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"

class ShowCarCameraInfo : public engine::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 0.5f;

    engine::Vector3 targetPosition;

    void OnEnable() override;
    // A setup aid: stores the main camera's present local position.
    void ReadTargetCamera();
};
