// Costs that a large but honest file could once turn into a stall, each at
// about ten times what the game ships: parsing a 4 MB game-data asset,
// playing back an input script of 100,000 events, and reading a scene of
// 200,000 root objects (most of it the detach of each root from the shelf
// it was built under). Each should grow linearly with its input.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/SceneReader.h"
#include "engine/core/World.h"
#include "engine/input/InputBackend.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/log/Debug.h"
#include "gamedata/DataDictionary.h"

namespace {

// `records` records of one schema with a dozen fields each; about 330
// bytes a record.
std::string MakeGameData(int records) {
    std::string text = "{\"_gdeSchema_Car\": {\"name\": \"string\"}";
    for (int i = 0; i < records; ++i) {
        text += ",\"car_" + std::to_string(i) + "\": {\"_gdeSchema\": \"Car\"";
        for (int f = 0; f < 12; ++f)
            text += ",\"field" + std::to_string(f) + "\": " + std::to_string(i * 12 + f);
        text += "}";
    }
    return text + "}";
}

void BM_ParseLargeGameData(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const std::string text = MakeGameData(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto data = gamedata::DataDictionary::FromText(text);
        benchmark::DoNotOptimize(data);
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLargeGameData)->Arg(1700)->Arg(17000)->Unit(benchmark::kMillisecond);

// Half the events due at the very end, then one event for each frame
// before it: every frame takes one event out from behind all the late ones.
void BM_PlayLongInputScript(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const int events = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < events / 2; ++i)
        text += "{\"t\": " + std::to_string(events) + ", \"mouse\": [1, 2]}\n";
    for (int i = 0; i < events / 2; ++i)
        text += "{\"frame\": " + std::to_string(i) + ", \"scroll\": [0, 1]}\n";
    for (auto _ : state) {
        auto backend = engine::ScriptedInputBackend::FromText(text);
        engine::InputDeviceState devices;
        for (int64_t frame = 0; backend->remaining() > 0 || backend->pendingCount() > 0; ++frame)
            backend->Poll(devices, static_cast<double>(frame), frame);
        benchmark::DoNotOptimize(devices);
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_PlayLongInputScript)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadSceneOfManyRoots(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const int roots = static_cast<int>(state.range(0));
    std::string text = "{\"objects\": [";
    for (int i = 0; i < roots; ++i) text += std::string(i ? "," : "") + "{\"name\": \"R\"}";
    text += "]}";
    engine::ManualClock clock;
    engine::WorldSettings settings;
    settings.manualClock = &clock;
    engine::World world(settings);
    for (auto _ : state) {
        engine::Scene scene = world.CreateScene("Many");
        auto made = engine::SceneReader::ReadScene(text, "scenes/Many.json", scene);
        benchmark::DoNotOptimize(made);
        state.PauseTiming();
        world.UnloadScene(scene);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_ReadSceneOfManyRoots)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
