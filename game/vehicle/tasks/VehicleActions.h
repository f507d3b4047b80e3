#pragma once
// The vehicle's short actions and counters: a steady push forward
// (BoostCar, on the physics step from start to stop), handing the vehicle
// to the controller's own braking (AutoStopCar), bursting into pieces
// (BreakCar), reporting an event to the level (PostNotification), filling
// the blackboard from the saved car record (LoadCarData), a count-down
// (TimeMoveZero), a running clock (AddTime) and a no-op
// (GetCarWheelHitInfo). The short ones end with success as they start.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "graph/Parameter.h"
#include "graph/StateMachine.h"
#include "graph/Task.h"

namespace Car {

class BoostCar : public graph::ActionTask {
public:
    graph::Param<float> force;
    engine::Ref<engine::Rigidbody> rigibody;

protected:
    void OnExecute() override;
    void OnStop() override;

private:
    graph::TaskEvent<>::Id handler_ = 0;
};

class AutoStopCar : public graph::ActionTask {
protected:
    void OnExecute() override;
};

class BreakCar : public graph::ActionTask {
public:
    graph::Param<std::vector<engine::Ref<engine::GameObject>>> bodyList;
    graph::Param<engine::Ref<engine::GameObject>> expoEffect;

    // The explosion at the agent, then a loose copy of every body piece.
    void CreatBreakBody();

protected:
    void OnExecute() override;
};

class PostNotification : public graph::ActionTask {
public:
    graph::Param<std::string> messName;
    graph::AnyParam value;

protected:
    void OnExecute() override;
};

class LoadCarData : public graph::ActionTask {
public:
    graph::Param<std::string> carName;
    graph::Param<float> hp;
    graph::Param<float> maxhp;
    graph::Param<float> gas;
    graph::Param<float> maxgas;
    graph::Param<float> oldspeed;
    graph::Param<float> rotateForce;

protected:
    void OnExecute() override;
};

class TimeMoveZero : public graph::ActionTask {
public:
    graph::Param<float> timer;

protected:
    void OnUpdate() override;
};

class AddTime : public graph::ActionTask {
public:
    graph::Param<float> time;
    bool isAdd = true;

protected:
    std::string OnInit() override { return {}; }
    void OnUpdate() override;
};

class GetCarWheelHitInfo : public graph::ActionTask {
protected:
    void OnExecute() override { EndAction(true); }
};

}  // namespace Car
