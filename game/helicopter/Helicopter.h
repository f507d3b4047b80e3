#pragma once
// A flying vehicle on a rigid body. On the ground the climb input spools the
// rotor power up (or lets it run down); at full power it lifts off with
// gravity off and flies on four virtual axes, its visible body tilting with
// the input and bobbing while it hovers. A descent input near the ground
// lands it again. Without its rigid body it logs once and stays idle.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/MonoBehaviour.h"

class Helicopter : public engine::MonoBehaviour {
public:
    enum class HelicoperState { Land = 0, Fly = 1 };

    bool isCanUse = false;
    // Rotor power change per second; the power runs 0..1.
    float powerSpeed = 0.1f;
    float powerValue = 0.0f;
    // Metres per second squared at full input.
    float upAcceleration = 200.0f;
    float sideAcceleration = 200.0f;
    float forwardAcceleration = 200.0f;
    // Metres per second while flying.
    float maxSpeed = 10.0f;
    float stableValue = 0.0001f;
    // Metres of the downward ground probe.
    float landDetectDistance = 1.0f;
    // Degrees, local Euler angles of the visible body.
    engine::Vector3 bodyAngle;
    engine::Ref<engine::Rigidbody> rigibody;
    engine::Ref<engine::Transform> body;
    HelicoperState state = HelicoperState::Land;

    void Awake() override;
    void FixedUpdate() override;

private:
    void LiftOff(engine::Rigidbody& rb);
    void Fly(engine::Rigidbody& rb, float dt);
    void ProbeGround(engine::Rigidbody& rb);

    bool reported_ = false;
};
