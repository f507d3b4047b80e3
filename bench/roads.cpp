// The road builder over the shipped Desert tiles and road tables: a rebuild
// of a stored 200-tile road, and one generation (1000 placement attempts
// under a budget of 300 tiles). Each iteration starts from an empty road.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/map/RoadMapCreator.h"
#include "game/shell/GameRuntime.h"
#include "support/WorldFixture.h"

namespace {

// Both benchmarks place these three tiles; BM_RebuildRoad cycles through them by index, so adding
// one means changing its % 3 too.
const char* kTiles[] = {"RoadTile/Dune", "RoadTile/Bumps", "RoadTile/Gap"};

struct Road {
    testing_support::TestWorld test;
    RoadMapCreator* creator = nullptr;

    Road() {
        engine::Debug::SetConsoleEnabled(false);
        RegisterAllTypes(test.world().types());
        InstallGameServices(test.world(), test.dataDir().string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
        creator = engine::GameObject::Create("Road")->AddComponent<RoadMapCreator>();
        creator->autoCreat = false;
        // Templates are loaded here, once per Road, which keeps these loads out of the timed
        // loops.
        for (const char* name : kTiles)
            creator->maps.emplace_back(engine::Resources::Load<engine::GameObject>(name));
        creator->startMap = engine::Resources::Load<engine::GameObject>("RoadTile/Start");
        creator->endMap = engine::Resources::Load<engine::GameObject>("RoadTile/End");
    }
    // Removes the built tiles but leaves mapsName, mapsPosition and mapsAnlge alone, because
    // BM_RebuildRoad fills them once and builds from them again in every iteration.
    void Empty() {
        // Walks a copy of the child list, since destroying a child at once changes the list it is
        // in.
        for (engine::Transform* t :
             std::vector<engine::Transform*>(creator->transform()->children()))
            engine::Object::DestroyImmediate(t->gameObject());
        creator->loadmap.clear();
    }
};

void BM_RebuildRoad(benchmark::State& state) {
    Road road;
    const int tiles = static_cast<int>(state.range(0));
    // The three lists run in parallel, one entry per tile. Tile i lies at z = 220 * (i + 1), so
    // 200 tiles span z = 220 to 44000 and the end piece follows at 44220.
    for (int i = 0; i < tiles; ++i) {
        road.creator->mapsName.push_back(road.creator->maps[i % 3]->name());
        road.creator->mapsPosition.push_back({0, 0, 220.0f * (i + 1)});
        road.creator->mapsAnlge.push_back({0, 0, 0});
    }
    road.creator->endMapPosition = {0, 0, 220.0f * (tiles + 1)};
    for (auto _ : state) {
        road.creator->CreatLevel();
        // Destroying the tiles is left out of the measured time; it still has to happen before the
        // next build, or roads would pile up under the creator.
        state.PauseTiming();
        road.Empty();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RebuildRoad)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_GenerateRoad(benchmark::State& state) {
    Road road;
    // Three counts of 100 make up the budget of 300 tiles.
    road.creator->easyCount = road.creator->mediumCount = road.creator->hardCount = 100;
    int seed = 1;
    for (auto _ : state) {
        // Seeds run 1, 2, 3, ..., so iterations generate from different random sequences while a
        // repeated run goes through the same ones. The reported time is therefore an average over
        // seeds, and depends a little on how many iterations ran.
        engine::Random::InitState(seed++);
        road.creator->CrearWorld();
        state.PauseTiming();
        benchmark::DoNotOptimize(road.creator->mapsName.size());
        road.Empty();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateRoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
