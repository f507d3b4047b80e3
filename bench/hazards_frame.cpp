// One frame of a busy level's surroundings, without the level rule: 20
// traffic cars on a road of points, 10 crates, 2 platforms carrying riders,
// 10 breakable items under a wheel, 30 minimap markers (on the cars and
// the crates) and 20 colour tweens of the scenery, on a ground box, with
// physics.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/decor/ColorDoor.h"
#include "game/hazards/CarItem.h"
#include "game/hazards/HitedBox.h"
#include "game/hazards/MovePlane.h"
#include "game/map/MiniMap.h"
#include "game/map/MiniMapPoint.h"
#include "game/shell/GameRuntime.h"
#include "game/traffic/AICar.h"
#include "game/traffic/RoadPoint.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Makes a root object with a box collider centred on its position, solid unless trigger is set.
// Heights are chosen around that: the ground's centre at y -0.5 with a height of 1 puts its top at
// y 0.
GameObject* Box(const char* name, Vector3 pos, Vector3 size, bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return go;
}

// A null parent leaves the panel a root; otherwise it is hung under the parent without asking to
// keep its world position.
GameObject* Panel(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create<engine::RectTransform>(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

// A minimap panel turning and scrolling with the first car, its edges
// 300 x 200 panel units apart.
void MiniMapPanel(GameObject* player) {
    GameObject* panel = Panel("MiniMapPanel", nullptr);
    GameObject* turn = Panel("Center", panel);
    GameObject* content = Panel("Map", turn);
    // Order is top, bottom, left, right, and limits keeps it because the loop appends as it goes.
    const Vector3 edges[] = {{0, 100, 0}, {0, -100, 0}, {-150, 0, 0}, {150, 0, 0}};
    std::vector<engine::Ref<GameObject>> limits;
    for (const Vector3& at : edges) {
        GameObject* e = Panel("Edge", panel);
        e->transform()->SetPosition(at);
        limits.emplace_back(e);
    }
    // Switched off while MiniMap is added and filled in, so that the component is activated only
    // after its limits, map and center are set.
    panel->SetActive(false);
    auto* mini = panel->AddComponent<MiniMap>();
    mini->limits = limits;
    mini->map = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(content->transform()));
    mini->center = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(turn->transform()));
    mini->scale = 0.5f;
    mini->followPlayer = true;
    mini->isAngleFollowPlayer = true;
    panel->SetActive(true);
    player->AddComponent<MiniMapPoint>()->type = MiniMapPoint::MiniPointType::Player;
}

void Build() {
    Box("Ground", Vector3(0, -0.5f, 400), Vector3(100, 1, 1000));
    RoadPoint* next = nullptr;
    // Built from the far end back, so the point to link to already exists. The first one made, at
    // z 800, has a null next; after the loop next holds the point at z 0, where the cars' route
    // begins.
    for (int i = 40; i >= 0; --i) {
        GameObject* p = Box("RoadPoint", Vector3(0, 0.5f, 20.0f * static_cast<float>(i)), Vector3(2, 2, 2), true);
        p->SetActive(false);
        auto* point = p->AddComponent<RoadPoint>();
        point->next = next;
        next = point;
    }
    // Cars go in before crates, so marked[0] is a car.
    std::vector<GameObject*> marked;
    for (int i = 0; i < 20; ++i) {
        // Cars stand side by side from x -20 to 18, 1.6 wide at a spacing of 2, which leaves 0.4
        // between neighbours. Their boxes start 0.1 above the ground.
        GameObject* car = Box("SmallCar", Vector3(-20.0f + 2.0f * static_cast<float>(i), 0.7f, 0), Vector3(1.6f, 1.2f, 3.4f));
        car->AddComponent<engine::Rigidbody>()->SetMass(900);
        car->AddComponent<AICar>()->point = next;
        marked.push_back(car);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* crate = Box("Crate", Vector3(30, 0.4f, 5.0f * static_cast<float>(i)), Vector3(0.8f, 0.8f, 0.8f));
        crate->AddComponent<engine::Rigidbody>()->SetMass(40);
        crate->AddComponent<HitedBox>();
        marked.push_back(crate);
    }
    // The first car carries the player's marker, the other 29 objects plain ones.
    MiniMapPanel(marked[0]);
    // Starts at 1 because MiniMapPanel has already given marked[0] its marker; a second one there
    // would upset the count of 30 that the benchmark checks.
    for (size_t i = 1; i < marked.size(); ++i) marked[i]->AddComponent<MiniMapPoint>();
    for (int i = 0; i < 2; ++i) {
        const float x = -40.0f - 10.0f * static_cast<float>(i);
        GameObject* lift = Box("Lift", Vector3(x, 0.25f, 0), Vector3(3, 0.5f, 4));
        auto* plane = lift->AddComponent<MovePlane>();
        plane->speed = 2.0f;
        for (int k = 0; k < 2; ++k) {
            auto* stop = GameObject::Create("Stop");
            // The stops are at y 0.25 and 3.25, the lower one being where the lift starts.
            stop->transform()->SetPosition(Vector3(x, 0.25f + 3.0f * static_cast<float>(k), 0));
            plane->points.emplace_back(stop);
        }
        // The rider's underside is at 1.0 - 0.5 = 0.5, level with the top of the lift at 0.25 +
        // 0.25.
        GameObject* rider = Box("Rider", Vector3(x, 1.0f, 0), Vector3(1, 1, 1));
        rider->SetTag("Player");
        rider->AddComponent<engine::Rigidbody>()->SetMass(500);
        // The lift's box is solid, not a trigger, so the rider's entry is reported by hand, after
        // its tag and body are in place.
        plane->OnTriggerEnter(rider->GetComponent<engine::Collider>());
    }
    for (int i = 0; i < 10; ++i) {
        auto* item = GameObject::Create("Bin")->AddComponent<CarItem>();
        item->keeTime = 1e9f;  // under a wheel for the whole run
        // The scene has no wheel to touch the item, so the hit is made by a direct call, once the
        // long time is set.
        item->OnWheelHitEnter();
    }
    for (int i = 0; i < 20; ++i) {
        auto* go = GameObject::Create("Door");
        // Odd turns get a renderer with ColorDoor, even ones a light with LightChange, ten of
        // each.
        if (i % 2) {
            go->AddComponent<engine::MeshRenderer>();
            go->AddComponent<ColorDoor>();
        } else {
            go->AddComponent<engine::Light>();
            go->AddComponent<LightChange>();
        }
    }
}

void BM_HazardsFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    testing_support::TestWorld test;
    RegisterAllTypes(test.world().types());
    InstallGameServices(test.world(), test.dataDir().string());
    Build();
    // One simulated second runs untimed, so start-up work stays out of the figure and the markers
    // are in place before they are counted.
    test.Step(1.0f / 60.0f, 60);
    // A figure for a scene missing its markers would mean nothing.
    const MiniMap* mini = MiniMap::single.Get();
    if (!mini || mini->points.size() != 30) {
        state.SkipWithError("the minimap did not take its 30 markers");
        return;
    }
    for (auto _ : state) test.Step(1.0f / 60.0f);
}
// The scene moves on with each step, so the count is fixed: each run times the same 600 frames,
// ten simulated seconds.
BENCHMARK(BM_HazardsFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
