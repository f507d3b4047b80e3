// Cost of the preference store: a durable set (committed to the file before
// it returns), a repeated set of the stored value, and a cached get. The
// per-call median and 99th and 99.9th percentiles are reported as counters:
// a rare slow set (a checkpoint of the log inside it) is a frame hitch that
// the mean hides.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "parking-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["p999_us"] = micros[micros.size() * 999 / 1000];
    state.counters["max_us"] = micros.back();
    state.counters["over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

template <typename Body>
void TimeEachCall(benchmark::State& state, Body body, int pauseMicros = 0) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int32_t i = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body(i++);
        auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (pauseMicros > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros));
            state.ResumeTiming();
        }
    }
    ReportPercentiles(state, micros);
}

void DurableSetInt(benchmark::State& state, engine::PrefsDurability durability,
                   int pauseMicros = 0) {
    engine::Debug::SetConsoleEnabled(false);
    BenchFolder folder;
    engine::PreferenceStore store(engine::PreferenceStoreSettings{folder.path(), durability});
    if (!store.IsPersistent()) {
        state.SkipWithError("store did not open");
        return;
    }
    // A save file's worth of other keys, so the table is more than one page.
    for (int k = 0; k < 300; ++k) store.SetInt("level_" + std::to_string(k), k);
    TimeEachCall(
        state, [&](int32_t i) { store.SetInt("coins", i); }, pauseMicros);
}

void BM_SetInt_ProcessCrashSafe(benchmark::State& state) {
    DurableSetInt(state, engine::PrefsDurability::ProcessCrash);
}
BENCHMARK(BM_SetInt_ProcessCrashSafe);
// A fixed run long enough to pass the log's checkpoint size several times.
BENCHMARK(BM_SetInt_ProcessCrashSafe)->Name("BM_SetInt_ProcessCrashSafe_10000")->Iterations(10000);

// The same with a short pause between sets, as a game spreads them over
// frames; the pause itself is not timed.
void BM_SetInt_ProcessCrashSafe_Spaced(benchmark::State& state) {
    DurableSetInt(state, engine::PrefsDurability::ProcessCrash, 200);
}
BENCHMARK(BM_SetInt_ProcessCrashSafe_Spaced)->Iterations(10000);

void BM_SetInt_PowerLossSafe(benchmark::State& state) {
    DurableSetInt(state, engine::PrefsDurability::PowerLoss);
}
BENCHMARK(BM_SetInt_PowerLossSafe)->Iterations(300);

void BM_SetInt_SameValue(benchmark::State& state) {
    BenchFolder folder;
    engine::PreferenceStore store(folder.path());
    store.SetInt("coins", 5);
    for (auto _ : state) store.SetInt("coins", 5);
}
BENCHMARK(BM_SetInt_SameValue);

void BM_GetInt_Cached(benchmark::State& state) {
    BenchFolder folder;
    engine::PreferenceStore store(folder.path());
    for (int k = 0; k < 300; ++k) store.SetInt("level_" + std::to_string(k), k);
    const std::string key = "level_150";
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key));
}
BENCHMARK(BM_GetInt_Cached);

void BM_GetString_Cached(benchmark::State& state) {
    BenchFolder folder;
    engine::PreferenceStore store(folder.path());
    store.SetString("player_name", "Driver");
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("player_name"));
}
BENCHMARK(BM_GetString_Cached);

}  // namespace

BENCHMARK_MAIN();
