// One tick of a vehicle's behaviour graph: the shared vehicle graph on a
// car with its rigid body, physics controller and blackboard, driving
// state active (two axis reads, the side-view drive, the crash watch and
// the two fail checks). A frame tick and a physics-step tick are measured
// apart.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "controls/VirtualInput.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GDEDataExtensions.h"
#include "game/shell/GameRuntime.h"
#include "graph/Blackboard.h"
#include "graph/GraphOwner.h"
#include "support/WorldFixture.h"
#include "vehicle/CarController.h"

namespace {

struct Vehicle {
    graph::GraphOwner* owner = nullptr;
    graph::StateMachine* graph = nullptr;
};

Vehicle BuildVehicle(testing_support::TestWorld& test) {
    engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    RegisterAllTypes(test.world().types());
    InstallGameServices(test.world(), test.dataDir().string());
    GDEDataExtensions::initDataFlag = true;
    controls::VirtualInput::FindOrRegister("Vertical");
    controls::VirtualInput::FindOrRegister("Horizontal");
    controls::VirtualInput::SetAxis("Vertical", 0.3f);
    auto* car = engine::GameObject::Create("Bus");
    car->SetActive(false);
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    car->AddComponent<vehicle::CarController>();
    auto* bb = car->AddComponent<graph::Blackboard>();
    bb->Declare("CarName", graph::VarType::String).stringValue = "car1";
    for (const char* v : {"Gas", "MaxGas", "Hp", "MaxHp", "OldSpeed", "RotateForce", "Throttle", "Pitch"})
        bb->Declare(v, graph::VarType::Float);
    bb->Declare("Boost", graph::VarType::Bool);
    Vehicle v;
    v.owner = car->AddComponent<graph::GraphOwner>();
    v.owner->SetGraph("Graphs/Car");
    car->SetActive(true);
    test.Step(0.02f, 2);
    v.graph = v.owner->graphInstance();
    return v;
}

void BM_VehicleGraphFrameTick(benchmark::State& state) {
    testing_support::TestWorld test;
    Vehicle v = BuildVehicle(test);
    if (!v.graph) {
        state.SkipWithError("the vehicle graph did not build");
        return;
    }
    auto* bb = v.owner->GetComponent<graph::Blackboard>();
    for (auto _ : state) {
        bb->SetFloat("Gas", 50.0f);  // keeps it driving
        v.graph->Update();
    }
}
BENCHMARK(BM_VehicleGraphFrameTick);

void BM_VehicleGraphPhysicsTick(benchmark::State& state) {
    testing_support::TestWorld test;
    Vehicle v = BuildVehicle(test);
    if (!v.graph) {
        state.SkipWithError("the vehicle graph did not build");
        return;
    }
    for (auto _ : state) v.graph->FixedUpdate();
}
BENCHMARK(BM_VehicleGraphPhysicsTick);

}  // namespace

BENCHMARK_MAIN();
