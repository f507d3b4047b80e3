/*
 * Reads the accelerometer as the direction of gravity, turns it into an angle and writes that as a
 * share of the full tilt. When the reading is all zeros the axis keeps its last value.
 */
#include "controls/TiltInput.h"

#include "controls/VirtualInput.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace controls {

using engine::Mathf;

void TiltInput::OnEnable() {
    axis_ = VirtualInput::FindOrRegister(axisName);
}

void TiltInput::Update() {
    if (!axis_) return;
    const engine::Vector3 a = engine::Input::acceleration();
    // A device lying still with no reading gives no angle at all.
    if (a.x == 0.0f && a.y == 0.0f && a.z == 0.0f) return;
    // Upright, at (0, -1, 0), both forms give 0 degrees. At (0.5, -0.866, 0) the forward form
    // gives 30, and 30 over a full tilt of 50 writes 0.6.
    float angle = tiltAroundAxis == TiltAxis::ForwardAxis ? Mathf::Atan2(a.x, -a.y)
                                                          : Mathf::Atan2(-a.z, -a.y);
    angle = angle * Mathf::Rad2Deg + centreAngleOffset;
    const float full = fullTiltAngle > 0.0f ? fullTiltAngle : 1.0f;
    axis_->Update(Mathf::Clamp(angle / full, -1.0f, 1.0f));
}

}  // namespace controls
