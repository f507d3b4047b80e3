/*
 * Fills the graph runner's table, tying each task's text name to its C++ class and its settings to
 * members. Names carry the namespace as plain text, such as "Car." or "MyEX.", and are written out
 * by hand, so moving a class does not change its name in the table.
 */
#include "game/vehicle/tasks/VehicleTaskTypes.h"

#include "game/vehicle/tasks/ActionStateBackLast.h"
#include "game/vehicle/tasks/FixRotation.h"
#include "game/vehicle/tasks/VehicleActions.h"
#include "game/vehicle/tasks/VehicleConditions.h"
#include "graph/TaskRegistry.h"

void RegisterVehicleTaskTypes(graph::TaskRegistry& t) {
    using namespace Car;
    // Param binds members of graph parameter types, while Field binds plain members such as the
    // two bools here. The rigidbody reference has no entry because OnExecute fills it on each
    // start.
    t.Action<FixRotation>("Car.FixRotation")
        .Param("oldSpeed", &FixRotation::oldSpeed)
        .Param("boostSpeed", &FixRotation::boostSpeed)
        .Param("boostForce", &FixRotation::boostForce)
        .Param("rotateForce", &FixRotation::rotateForce)
        .Param("inputDir", &FixRotation::inputDir)
        .Param("angleInputDir", &FixRotation::angleInputDir)
        .Param("gas", &FixRotation::gas)
        .Field("useRotate", &FixRotation::useRotate)
        .Param("boost", &FixRotation::boost)
        .Field("useRotateEx", &FixRotation::useRotateEx);
    t.Action<BoostCar>("Car.BoostCar").Param("force", &BoostCar::force);
    t.Action<AutoStopCar>("Car.AutoStopCar");
    t.Action<BreakCar>("Car.BreakCar")
        .Param("bodyList", &BreakCar::bodyList)
        .Param("expoEffect", &BreakCar::expoEffect);
    t.Action<Car::PostNotification>("Car.PostNotification")
        .Param("messName", &Car::PostNotification::messName)
        .Param("value", &Car::PostNotification::value);
    t.Action<LoadCarData>("Car.LoadCarData")
        .Param("carName", &LoadCarData::carName)
        .Param("hp", &LoadCarData::hp)
        .Param("maxhp", &LoadCarData::maxhp)
        .Param("gas", &LoadCarData::gas)
        .Param("maxgas", &LoadCarData::maxgas)
        .Param("oldspeed", &LoadCarData::oldspeed)
        .Param("rotateForce", &LoadCarData::rotateForce);
    t.Action<TimeMoveZero>("Car.TimeMoveZero").Param("timer", &TimeMoveZero::timer);
    t.Action<AddTime>("Car.AddTime").Param("time", &AddTime::time).Field("isAdd", &AddTime::isAdd);
    t.Action<GetCarWheelHitInfo>("Car.GetCarWheelHitInfo");
    // The vehicle reference is not bound, since the check finds it on the agent by itself.
    t.Condition<MyEX::CheckRCCVehicleIsHitGround>("MyEX.CheckRCCVehicleIsHitGround")
        .Param("checkValue", &MyEX::CheckRCCVehicleIsHitGround::checkValue);
    using GameObjects = MyEX::ListChack<engine::Ref<engine::GameObject>>;
    using Objects = MyEX::ListChack<engine::Ref<engine::Object>>;
    // Each instantiation of the template is a separate type with its own member pointers, so both
    // element types need a registration of their own and a distinct name.
    t.Condition<GameObjects>("MyEX.ListChack<GameObject>")
        .Param("targetList", &GameObjects::targetList)
        .Param("checkElement", &GameObjects::checkElement);
    t.Condition<Objects>("MyEX.ListChack<Object>")
        .Param("targetList", &Objects::targetList)
        .Param("checkElement", &Objects::checkElement);
    // This is a state rather than a task, so it is registered as a state kind; its action list and
    // options arrive through SetTask and SetOption.
    t.StateKind<ActionStateBackLast>("ActionStateBackLast");
}
