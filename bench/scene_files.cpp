// Cost of reading and writing scene files: a level-sized scene of objects
// with a transform, one scripted component and references between them.

#include <benchmark/benchmark.h>

#include "engine/assets/SceneReader.h"
#include "engine/assets/SceneWriter.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/EngineRoutineTypes.h"
#include "engine/routine/MonoBehaviour.h"

namespace {

// Carries one field of each kind the benchmark covers: float, int, string, vector and object
// reference. A field added here reaches the scene file only if BenchWorld registers it as well.
class Marker : public engine::MonoBehaviour {
public:
    float speed = 1;
    int count = 0;
    std::string label = "marker";
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> next;
};

struct BenchWorld {
    BenchWorld() {
        engine::Debug::SetConsoleEnabled(false);
        // Goes before Marker, which is registered with engine::MonoBehaviour as its base.
        engine::RegisterEngineRoutineTypes(world.types());
        world.types()
            .Register<Marker, engine::MonoBehaviour>("Marker")
            .Field("speed", &Marker::speed)
            .Field("count", &Marker::count)
            .Field("label", &Marker::label)
            .Field("offset", &Marker::offset)
            .Field("next", &Marker::next);
    }
    // Static because it is called from the initialiser of `world`, while the BenchWorld is still
    // being constructed.
    static engine::WorldSettings Settings(engine::ManualClock* clock) {
        engine::WorldSettings settings;
        settings.manualClock = clock;
        return settings;
    }
    // Must stay declared above `world`: members are built in order and destroyed in reverse, so
    // the clock exists before the world receives its address and outlives it.
    engine::ManualClock clock;
    engine::World world{Settings(&clock)};
};

// `roots` roots with `children` children each, every marker pointing at the
// next root.
std::string MakeScene(int roots, int children) {
    // This world lasts only for the call; the scene leaves it as text.
    BenchWorld bench;
    std::vector<engine::GameObject*> made;
    for (int r = 0; r < roots; ++r) {
        auto* root = engine::GameObject::Create("Root" + std::to_string(r));
        root->transform()->SetLocalPosition({float(r), 0, 1});
        auto* marker = root->AddComponent<Marker>();
        marker->count = r;
        // Links the previous root to this one. With three roots, Root0 points at Root1 and Root1
        // at Root2, while Root2's reference stays empty.
        if (!made.empty()) made.back()->GetComponent<Marker>()->next = engine::Ref(root);
        for (int c = 0; c < children; ++c) {
            auto* child = engine::GameObject::Create("Child" + std::to_string(c));
            child->transform()->SetParent(root->transform(), false);
            // A child's marker refers to its own parent root, so forward links exist between roots
            // only.
            child->AddComponent<Marker>()->next = engine::Ref(root);
        }
        made.push_back(root);
    }
    // Only the roots are passed in; the children are reached through them.
    return engine::SceneWriter::WriteObjects(made).dump();
}

void BM_ReadScene(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    // Made before `bench`, so the world inside MakeScene is already gone when this one is created
    // and the two never overlap.
    const std::string text = MakeScene(roots, 4);
    BenchWorld bench;
    for (auto _ : state) {
        // Making the empty scene is part of the measured time, along with parsing the text and
        // creating the objects.
        engine::Scene scene = bench.world.CreateScene("Bench");
        auto objects = engine::SceneReader::ReadScene(text, "scenes/Bench.json", scene);
        benchmark::DoNotOptimize(objects.data());
        state.PauseTiming();
        // Unloading is untimed, and keeps earlier copies from accumulating in the world as
        // iterations go on.
        bench.world.UnloadScene(scene);
        state.ResumeTiming();
    }
    // Five objects per root, itself and its four children: 200 roots count as 1000 items, 10000
    // roots as 50000.
    state.SetItemsProcessed(state.iterations() * roots * 5);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadScene)->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteScene(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    const std::string text = MakeScene(roots, 4);
    BenchWorld bench;
    // Read once, outside the loop, so each iteration writes the same live objects and no reading
    // is measured.
    auto objects =
        engine::SceneReader::ReadScene(text, "scenes/Bench.json", bench.world.ActiveScene());
    for (auto _ : state) benchmark::DoNotOptimize(engine::SceneWriter::WriteObjectsText(objects).size());
    state.SetItemsProcessed(state.iterations() * roots * 5);
}
BENCHMARK(BM_WriteScene)->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The JSON library's own printing of the same scene from a built document:
// what BM_WriteScene is measured against.
void BM_DumpWrittenScene(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    const std::string text = MakeScene(roots, 4);
    BenchWorld bench;
    auto objects =
        engine::SceneReader::ReadScene(text, "scenes/Bench.json", bench.world.ActiveScene());
    // Built once before timing, so the loop measures only turning the finished document into text,
    // not collecting it from the objects.
    auto document = engine::SceneWriter::WriteObjects(objects);
    for (auto _ : state) benchmark::DoNotOptimize(document.dump().size());
    state.SetItemsProcessed(state.iterations() * roots * 5);
}
BENCHMARK(BM_DumpWrittenScene)->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
