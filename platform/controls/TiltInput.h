#pragma once
// Steering by tilting the phone: the angle the device is turned about its
// forward axis (or its sideways axis), over `fullTiltAngle`, written to a
// virtual axis every frame and held within -1..1.

#include <memory>
#include <string>

#include "controls/VirtualAxis.h"
#include "engine/routine/MonoBehaviour.h"

namespace controls {

enum class TiltAxis { ForwardAxis = 0, SidewaysAxis = 1 };

class TiltInput : public engine::MonoBehaviour {
public:
    std::string axisName = "Horizontal";
    TiltAxis tiltAroundAxis = TiltAxis::ForwardAxis;
    // Degrees of tilt that give a full 1; at or below 0 reads as 1.
    float fullTiltAngle = 50.0f;
    // Degrees added to the measured angle, for a phone held at a slant.
    float centreAngleOffset = 0.0f;

    void Update() override;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<VirtualAxis> axis_;
};

}  // namespace controls
