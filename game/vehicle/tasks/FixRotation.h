#pragma once
// Drives a side-view vehicle in the plane x = 0 and burns its fuel: every
// frame the throttle goes to the physics controller and fuel drops by the
// throttle's size; every physics step it boosts, pitches, locks the body to
// the plane and damps a spin against the player's pitch input. It never
// ends by itself; it listens to the physics step from start to stop.

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "graph/Parameter.h"
#include "graph/StateMachine.h"
#include "graph/Task.h"

namespace Car {

class FixRotation : public graph::ActionTask {
public:
    graph::Param<float> oldSpeed;
    graph::Param<float> boostSpeed;
    graph::Param<float> boostForce;
    graph::Param<float> rotateForce;
    graph::Param<float> inputDir;
    graph::Param<float> angleInputDir;
    graph::Param<float> gas;
    bool useRotate = false;
    graph::Param<bool> boost;
    bool useRotateEx = false;
    engine::Ref<engine::Rigidbody> rigibody;

    // One physics step of the boost, pitch, plane lock and damping.
    void PhysicsStep();

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    graph::TaskEvent<>::Id handler_ = 0;
};

}  // namespace Car
