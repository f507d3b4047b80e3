#pragma once
// Turns the phone's sideways tilt into a virtual axis: every frame the
// axis reads the device's acceleration along x times the multiplier,
// without clamping. Two of these naming the same axis share it.

#include <memory>
#include <string>

#include "controls/VirtualAxis.h"
#include "engine/routine/MonoBehaviour.h"

class AccelerometerAxis : public engine::MonoBehaviour {
public:
    std::string axisName = "Horizontal";
    float gyroTiltMultiplier = 2.0f;
    // Found or made when enabled; never unregistered.
    std::shared_ptr<controls::VirtualAxis> valueAxis;

    void Update() override;

protected:
    void OnEnable() override;
};
