#pragma once
// An on-screen stick: press on it and drag, and it follows the finger up
// to `movementRange` pixels from where it rests, writing the offset over
// the range (-1..1) to a horizontal and a vertical virtual axis. On
// release it springs back and both axes read 0.

#include <memory>
#include <string>

#include "controls/PointerTracker.h"
#include "controls/VirtualAxis.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace controls {

enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

class Joystick : public engine::MonoBehaviour {
public:
    // Pixels; values at or below 0 are read as 1.
    float movementRange = 100.0f;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const engine::Vector2& offset);

    PointerTracker tracker_;
    std::shared_ptr<VirtualAxis> horizontal_;
    std::shared_ptr<VirtualAxis> vertical_;
    engine::Vector3 rest_;
    engine::Vector2 pressAt_;
};

}  // namespace controls
