// Start-up cost: from making the game runtime to the first frame with the
// title scene ("Cover") active and started, on a player's second launch,
// stepping the fixed clock without waiting, so the logos and the splash's
// waits cost frames, not wall time. The game data is read on the way.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/CalendarClock.h"
#include "engine/device/DateTime.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/GameRuntime.h"

namespace {

void BM_RuntimeToFirstCoverFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() / ("parking-bench-flow-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            engine::PreferenceStore store(dir.string());
            store.SetInt("hasStartUpBefore", 1);
        }
        state.ResumeTiming();

        GameRuntimeSettings settings;
        settings.dataDir = dir.string();
        settings.assetsDir = PARKING_ASSETS_DIR;
        settings.fixedStep = true;
        auto runtime = std::make_unique<GameRuntime>(settings);
        engine::CalendarClock::Get()->SetFixed(engine::DateTime::Utc(2026, 6, 1, 12).unixMilliseconds);
        runtime->Start();
        frames = 0;
        bool coverStarted = false;
        while (!coverStarted && frames < 2000) {
            const bool coverActive = engine::SceneManager::GetActiveScene().name() == "Cover";
            runtime->world().Step(1.0f / 60.0f);
            ++frames;
            coverStarted = coverActive;  // one frame with Cover active has run
        }
        if (!coverStarted) state.SkipWithError("the title scene was never reached");
        // Tearing the run down is not start-up.
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RuntimeToFirstCoverFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
