#pragma once
// A touch area that turns dragging into two virtual axes: while a finger
// that pressed inside drags, each axis reads the frame's movement in
// pixels times its sensitivity; a still or lifted finger gives 0. The
// garage's orbit camera reads "TX" and "TY" from one.

#include <memory>
#include <string>

#include "controls/PointerTracker.h"
#include "controls/VirtualAxis.h"
#include "engine/routine/MonoBehaviour.h"

namespace controls {

class TouchPad : public engine::MonoBehaviour {
public:
    std::string horizontalAxisName = "TX";
    std::string verticalAxisName = "TY";
    float xSensitivity = 1.0f;
    float ySensitivity = 1.0f;

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(float x, float y);

    PointerTracker tracker_;
    std::shared_ptr<VirtualAxis> horizontal_;
    std::shared_ptr<VirtualAxis> vertical_;
};

}  // namespace controls
