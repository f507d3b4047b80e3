// Cost of the object finds in a scene of 10,000 objects: by name, by tag,
// and by component type when few objects carry the type. Each should cost
// what it returns, not what the scene holds.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/MonoBehaviour.h"

using namespace engine;

namespace {

class Common : public MonoBehaviour {};
class Rare : public MonoBehaviour {};
class RareKind : public Rare {};

struct Scene10k {
    explicit Scene10k(int objects) {
        Debug::SetConsoleEnabled(false);
        WorldSettings settings;
        settings.manualClock = &clock;
        world = std::make_unique<World>(settings);
        for (int i = 0; i < objects; ++i) {
            auto* go = GameObject::Create("Object" + std::to_string(i));
            go->AddComponent<Common>();
            // One in a thousand carries the rare type (half of those a
            // subclass of it) and the tag.
            if (i % 1000 == 999) {
                go->SetTag("Finish");
                if (i % 2000 == 999)
                    go->AddComponent<Rare>();
                else
                    go->AddComponent<RareKind>();
            }
        }
    }
    ManualClock clock;
    std::unique_ptr<World> world;
};

void BM_FindByName(benchmark::State& state) {
    Scene10k scene(static_cast<int>(state.range(0)));
    const std::string name = "Object" + std::to_string(state.range(0) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find(name));
}
BENCHMARK(BM_FindByName)->Arg(10000);

void BM_FindMissingName(benchmark::State& state) {
    Scene10k scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find("NoSuchObject"));
}
BENCHMARK(BM_FindMissingName)->Arg(10000);

void BM_FindWithTag(benchmark::State& state) {
    Scene10k scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::FindWithTag("Finish"));
}
BENCHMARK(BM_FindWithTag)->Arg(10000);

void BM_FindObjectsOfTypeFewMatches(benchmark::State& state) {
    Scene10k scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FindObjectsOfType<Rare>().size());
}
BENCHMARK(BM_FindObjectsOfTypeFewMatches)->Arg(10000)->Arg(100000);

void BM_FindObjectOfType(benchmark::State& state) {
    Scene10k scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FindObjectOfType<RareKind>());
}
BENCHMARK(BM_FindObjectOfType)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
