// One frame of a level, headless: the level rule, its HUD, the follow
// camera, the vehicle's graph and the physics of the vehicle in level 1,
// driven at full throttle from a fresh save. The frames of the start lights
// are run before timing begins.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/level/CarParkGameRule.h"
#include "game/shell/GameRuntime.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("parking-bench-level-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        engine::PreferenceStore store(dir.string());
        store.SetInt("hasStartUpBefore", 1);
    }
    GameRuntimeSettings settings;
    settings.dataDir = dir.string();
    settings.assetsDir = PARKING_ASSETS_DIR;
    settings.fixedStep = true;
    settings.startScene = "ingame";
    auto runtime = std::make_unique<GameRuntime>(settings);
    engine::InputSystem::Install(runtime->world())
        .SetBackend(engine::ScriptedInputBackend::FromText(
            "{\"t\": 3.2, \"key\": \"UpArrow\", \"down\": true}\n"));
    runtime->Start();
    for (int i = 0; i < 200; ++i) runtime->world().Step(1.0f / 60.0f);
    CarParkGameRule* rule = engine::Object::FindObjectOfType<CarParkGameRule>();
    if (!rule || rule->abandoned() || !rule->player) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state) runtime->world().Step(1.0f / 60.0f);
    runtime.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
