// Game data: parsing the whole "gde_data" asset, and building one vehicle
// record with its fifteen items against a warm preference store (the
// garage does this for every vehicle when it opens).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GDECarData.h"
#include "game/data/GDEDataExtensions.h"
#include "gamedata/DataDictionary.h"

namespace {

// The assets root: the build's, else the default one (PARKING_ASSETS_DIR in
// the environment or ./assets), else the tree this file sits in.
void UseAssetsRoot() {
#ifdef PARKING_ASSETS_DIR
    engine::Resources::SetRoot(PARKING_ASSETS_DIR);
#else
    if (!std::filesystem::exists(engine::Resources::Root() / "resources" / "gde_data.json"))
        engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                   "assets");
#endif
}

std::string LoadAssetText() {
    UseAssetsRoot();
    auto text = engine::Resources::LoadText(GDEDataExtensions::kDataAssetName);
    return text ? *text : std::string();
}

void BM_ParseGameData(benchmark::State& state) {
    engine::World world;  // the resources are the world's
    const std::string text = LoadAssetText();
    if (text.empty()) {
        state.SkipWithError("gde_data not found");
        return;
    }
    for (auto _ : state) {
        auto data = gamedata::DataDictionary::FromText(text);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseGameData)->Unit(benchmark::kMillisecond);

void BM_TryGetCarWithItems(benchmark::State& state) {
    engine::World world;  // the preferences, resources and game data are the world's
    engine::Debug::SetConsoleEnabled(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("bench_gamedata_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::PlayerPrefs::Open(dir.string());
    UseAssetsRoot();
    GDEDataExtensions::InitGDEDataManager();

    // A player part-way through: the vehicle bought, upgraded and dressed.
    auto car = GDEDataExtensions::TryGetCustom<GDECarData>("car3");
    if (!car) {
        state.SkipWithError("car3 not found");
        return;
    }
    car->set_isunlcok(true);
    car->set_nowLevel(3);
    car->set_nowpaint(car->paint_list()[2]);
    car->paint_list()[2]->set_isunlcok(true);
    car->wheel_list()[1]->set_isunlcok(true);

    for (auto _ : state) {
        auto built = GDEDataExtensions::TryGetCustom<GDECarData>("car3");
        benchmark::DoNotOptimize(built);
    }
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TryGetCarWithItems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
