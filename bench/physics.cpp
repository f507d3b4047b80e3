// One physics step of a side-view level: a four-wheeled car driving along
// a road of 50 static boxes past 10 trigger zones; and the same car in a
// car park of 2,000 and of 20,000 static boxes, where a step must not grow
// with the scenery that stands still. Then the costs that grow with the scene:
// switching 20,000 colliders on and off, and a step whose 2,000 resting
// boxes each touch the floor.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bench/Shuffled.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/time/Time.h"

namespace {

using namespace engine;

struct Level {
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};
};

Level BuildLevel(int parkedBoxes = 0) {
    Level level;
    for (int i = 0; i < parkedBoxes; ++i) {
        // Rows of parked cars and kerbs beside the road, off the car's path.
        auto* go = GameObject::Create("parked");
        float side = i % 2 ? 1.0f : -1.0f;
        go->transform()->SetPosition(
            Vector3(side * (6.0f + (i / 2 % 20) * 3.0f), 0.5f, (i / 40) * 5.0f));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 1, 4));
    }
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("road");
        go->transform()->SetPosition(Vector3(0, -0.5f - 0.02f * (i % 3), i * 8.0f));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(6, 1, 8));
    }
    for (int i = 0; i < 10; ++i) {
        auto* go = GameObject::Create("zone");
        go->transform()->SetPosition(Vector3(0, 1, 20.0f + i * 35.0f));
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(Vector3(4, 3, 2));
        box->SetIsTrigger(true);
    }
    auto* car = GameObject::Create("car");
    car->transform()->SetPosition(Vector3(0, 0.6f, 0));
    auto* chassis = car->AddComponent<BoxCollider>();
    chassis->SetCenter(Vector3(0, 0.4f, 0));
    chassis->SetSize(Vector3(1.8f, 0.5f, 4.0f));
    level.body = car->AddComponent<Rigidbody>();
    level.body->SetMass(1000.0f);
    level.body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                               RigidbodyConstraints::FreezeRotationY |
                               RigidbodyConstraints::FreezeRotationZ);
    const float xs[4] = {-0.8f, 0.8f, -0.8f, 0.8f};
    const float zs[4] = {1.3f, 1.3f, -1.3f, -1.3f};
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("wheel");
        go->transform()->SetParent(car->transform(), false);
        go->transform()->SetLocalPosition(Vector3(xs[i], 0, zs[i]));
        auto* w = go->AddComponent<WheelCollider>();
        w->SetRadius(0.35f);
        level.wheels[i] = w;
    }
    return level;
}

// A world on a hand-stepped clock with physics installed.
struct PhysicsBench {
    static WorldSettings Settings(ManualClock* clock) {
        Debug::SetConsoleEnabled(false);
        WorldSettings settings;
        settings.manualClock = clock;
        return settings;
    }
    ManualClock clock;
    World world{Settings(&clock)};
    PhysicsWorld& physics = PhysicsWorld::Install(world);
};

void RunSteps(benchmark::State& state, int parkedBoxes) {
    PhysicsBench bench;
    PhysicsWorld& physics = bench.physics;
    Level level = BuildLevel(parkedBoxes);
    for (int i = 0; i < 50; ++i) physics.Step(0.02f);
    level.wheels[2]->SetMotorTorque(300.0f);
    level.wheels[3]->SetMotorTorque(300.0f);
    int steps = 0;
    for (auto _ : state) {
        physics.Step(0.02f);
        physics.DeliverContacts();
        if (++steps % 1000 == 0) {
            // Back to the start of the road before it runs out.
            level.body->transform()->SetPosition(Vector3(0, 0.6f, 0));
            level.body->SetVelocity(Vector3::zero);
        }
    }
    state.counters["speed"] = level.body->velocity().magnitude();
}

void BM_PhysicsStepSideViewLevel(benchmark::State& state) {
    RunSteps(state, 0);
}
BENCHMARK(BM_PhysicsStepSideViewLevel)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepAmong2000StaticBoxes(benchmark::State& state) {
    RunSteps(state, 2000);
}
BENCHMARK(BM_PhysicsStepAmong2000StaticBoxes)->Unit(benchmark::kMicrosecond);

// Ten times the car park: the step should cost about what it costs among
// 2,000, since none of the boxes moves.
void BM_PhysicsStepAmong20000StaticBoxes(benchmark::State& state) {
    RunSteps(state, 20000);
}
BENCHMARK(BM_PhysicsStepAmong20000StaticBoxes)->Unit(benchmark::kMicrosecond);

// Every collider of a large scene leaves and comes back, in a shuffled
// order so a removal cannot always find its entry at one end.
void BM_PhysicsDisableEnable20000Colliders(benchmark::State& state) {
    PhysicsBench bench;
    PhysicsWorld& physics = bench.physics;
    constexpr int kCount = 20000;
    std::vector<BoxCollider*> boxes;
    boxes.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        auto* go = GameObject::Create("box");
        go->transform()->SetPosition(Vector3((i % 200) * 3.0f, 0.5f, (i / 200) * 3.0f));
        boxes.push_back(go->AddComponent<BoxCollider>());
    }
    physics.Step(0.02f);
    const std::vector<BoxCollider*> order = bench_support::Shuffled(boxes);
    for (auto _ : state) {
        for (BoxCollider* b : order) b->SetEnabled(false);
        for (BoxCollider* b : boxes) b->SetEnabled(true);
    }
    physics.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BM_PhysicsDisableEnable20000Colliders)->Unit(benchmark::kMillisecond);

// 2,000 dynamic boxes resting on one floor: about 2,000 touching pairs,
// each with several contact points, gathered and compared every step.
void BM_PhysicsStepWith2000Contacts(benchmark::State& state) {
    PhysicsBench bench;
    PhysicsWorld& physics = bench.physics;
    auto* floor = GameObject::Create("floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(400, 1, 400));
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("crate");
        go->transform()->SetPosition(Vector3((i % 50) * 3.0f - 75.0f, 0.5f, (i / 50) * 3.0f - 60.0f));
        go->AddComponent<BoxCollider>();
        crates.push_back(go->AddComponent<Rigidbody>());
        crates.back()->SetMass(10.0f);
    }
    for (int i = 0; i < 30; ++i) {
        physics.Step(0.02f);
        physics.DeliverContacts();
    }
    for (auto _ : state) {
        // Resting boxes would fall asleep and stop touching the step's work.
        for (Rigidbody* b : crates) b->WakeUp();
        physics.Step(0.02f);
        physics.DeliverContacts();
    }
    state.counters["pairs"] = static_cast<double>(physics.contactPairCount());
}
BENCHMARK(BM_PhysicsStepWith2000Contacts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
