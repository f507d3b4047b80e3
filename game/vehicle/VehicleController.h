#pragma once
// Drives a vehicle the walking player can board: three named axes become
// motor torque, e-brake torque and grip, and steering on a list of wheels;
// the player may turn it in the air, its horizontal speed may be capped,
// its drag rises while nobody touches the controls, and the visible wheels
// spin and follow their colliders. Set up once when created; a failed set-
// up leaves it inert.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/WheelControl.h"

class VehicleController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Rigidbody> rigibody;
    float normalDrag = 0.0f;
    std::string ThrottleAxisName = "Vertical";
    std::string SteeringAxisName = "Horizontal";
    std::string EBrakeButtonName = "Jump";
    bool isCanUse = false;
    int32_t NumWheels = 0;
    std::vector<WheelControl> Wheels;
    float EBrakePower = 0.0f;
    float EBrakeStiffness = 2.0f;
    float NotCtrlGrag = 2.0f;
    engine::Vector3 CenterOfMass;
    bool HasInAirControl = false;
    // Degrees per second at full input.
    float InAirYawSpeed = 0.0f;
    float InAirPitchSpeed = 0.0f;
    float InAirRollSpeed = 0.0f;
    bool LimitHorizontalVelocity = false;
    // Metres per second.
    float MaxHorizontalVelocity = 0.0f;
    engine::Vector3 currentVelocity;

    // The wheel loop counter every loop of every controller shares; loops
    // never nest, and all run on the main thread.
    static int index;
    // Scratch of the wheel alignment.
    static engine::Vector3 wheelPosition;
    static engine::Quaternion wheelRotation;

    bool IsInitialized() const { return isInitialized_; }
    void SetIsInitialized(bool value) { isInitialized_ = value; }

    // Checks the settings and prepares the wheels; errors leave it false.
    void Initialize();
    void WheelUpdate(WheelControl& wheel);
    bool OnGround() const;
    void AlignWheel(WheelControl& wheel);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool isInitialized_ = false;
};
