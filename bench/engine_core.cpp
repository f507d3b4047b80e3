// Costs of the engine core's hot paths: the frame loop over many live
// behaviours, resolving a Ref, and instantiating a large template.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/routine/EngineRoutineTypes.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

using namespace engine;

namespace {

class Spinner : public MonoBehaviour {
public:
    void Update() override {}
};

class Holder : public MonoBehaviour {
public:
    float speed = 1;
    Ref<GameObject> partner;
};

struct BenchWorld {
    BenchWorld() {
        Debug::SetConsoleEnabled(false);
        WorldSettings settings;
        settings.manualClock = &clock;
        world = std::make_unique<World>(settings);
        RegisterEngineRoutineTypes(world->types());
        world->types()
            .Register<Holder, MonoBehaviour>("Holder")
            .Field("speed", &Holder::speed)
            .Field("partner", &Holder::partner);
    }
    ManualClock clock;
    std::unique_ptr<World> world;
};

// Per-behaviour cost of a frame whose only work is empty Updates; the
// figure to read is ns per item.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    BenchWorld bw;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    bw.world->Step(0.016f);  // runs the Starts
    for (auto _ : state) bw.world->Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000);

// The same objects without a per-frame hook: the frame must not see them.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    BenchWorld bw;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("H")->AddComponent<Holder>();
    bw.world->Step(0.016f);
    for (auto _ : state) bw.world->Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000);

void BM_RefTest(benchmark::State& state) {
    BenchWorld bw;
    Ref<GameObject> live(GameObject::Create("Live"));
    GameObject* gone = GameObject::Create("Gone");
    Ref<GameObject> dead(gone);
    Object::DestroyImmediate(gone);
    for (auto _ : state) {
        benchmark::DoNotOptimize(static_cast<bool>(live));
        benchmark::DoNotOptimize(static_cast<bool>(dead));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_RefTest);

// A 1,000-object template: a root with 10 branches of 10 rows of 10 leaves
// (roughly), each object with a behaviour whose reference points inside.
void BM_Instantiate1000(benchmark::State& state) {
    BenchWorld bw;
    GameObject* root = GameObject::Create("Template");
    root->SetActive(false);
    int made = 1;
    std::vector<GameObject*> level{root};
    while (made < 1000) {
        std::vector<GameObject*> next;
        for (GameObject* parent : level) {
            for (int i = 0; i < 10 && made < 1000; ++i, ++made) {
                GameObject* go = GameObject::Create("Node");
                go->transform()->SetParent(parent->transform(), false);
                go->transform()->SetLocalPosition({float(i), 0, 0});
                auto* h = go->AddComponent<Holder>();
                h->partner = parent;
                next.push_back(go);
            }
        }
        level = std::move(next);
    }
    root->SetActive(true);
    for (auto _ : state) {
        GameObject* copy = Object::Instantiate(root);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
