#pragma once
// The orbit rig of the garage showroom: turns from the touch area's two
// drag axes ("TX" yaw, "TY" pitch), turns slowly by itself, keeps the pitch
// between -70 and 0 degrees, eases the shown angles toward the wanted ones,
// and goes back to its start view on "ResetCamera".

#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"
namespace notify {
class Notification;
}

class CameraTouchCtrl : public engine::MonoBehaviour {
public:
    // The speeds are tuned for this screen size and rescaled to the real one.
    static constexpr float kTunedWidth = 1280.0f;
    static constexpr float kTunedHeight = 800.0f;
    static constexpr float kMinPitch = -70.0f;
    static constexpr float kMaxPitch = 0.0f;
    static constexpr float kAutoTurnPerSecond = -3.0f;
    static constexpr float kEaseRate = 5.0f;

    float speed_X = 30.0f;
    float speed_Y = 20.0f;
    engine::Vector3 angle;
    engine::Vector3 nowAngle;
    engine::Vector3 oldAngle;
    bool useAutoRota = true;

    void Start() override;
    void Update() override;
    void ResetCamera(notify::Notification* note);
    // One frame of `dt` seconds with the given axis values.
    void Step(float tx, float ty, float dt);
};
