#pragma once
// The settings of one wheel of a boardable vehicle: its physics wheel, the
// visible wheel object, how far it steers, how hard it drives, whether the
// e-brake holds it, and the forward grip saved at start so the e-brake can
// restore it. A plain value kept in VehicleController's wheel list.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelFrictionCurve.h"

struct WheelControl {
    engine::Ref<engine::WheelCollider> Collider;
    float nomralStiffness = 1.0f;
    engine::WheelFrictionCurve fwheelFrinctionCure;
    engine::Ref<engine::Transform> Transform;
    // Degrees about the axle, accumulated.
    float Rotation = 0.0f;
    float SteerAngle = 0.0f;
    float Torque = 0.0f;
    bool HasSteering = false;
    bool HasTorque = false;
    bool HasEBrake = false;
};
