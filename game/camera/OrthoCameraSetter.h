#pragma once
// Sets up the camera beside it as an orthographic camera for a fixed design
// resolution: world units are design pixels, the origin at the lower left.
// The last setter started tells everyone the design size.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/routine/MonoBehaviour.h"

class OrthoCameraSetter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> cachedTransform;
    int32_t targetWidth = 1024;
    int32_t targetHeight = 768;

    static engine::Vector2 screenSize() { return screenSize_; }
    // Run at world creation.
    static void ResetStatics() { screenSize_ = {}; }

    void Start() override;

private:
    static engine::Vector2 screenSize_;
};
