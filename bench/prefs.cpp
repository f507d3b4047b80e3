// Cost of the preference store: a durable set (committed to the file before
// it returns), a repeated set of the stored value, and a cached get. The
// per-call median and 99th percentile are reported as counters, since the
// WAL's periodic checkpoint makes the mean a poor summary of a set.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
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
}

template <typename Body>
void TimeEachCall(benchmark::State& state, Body body) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int32_t i = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body(i++);
        auto end = std::chrono::steady_clock::now();
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ReportPercentiles(state, micros);
}

void DurableSetInt(benchmark::State& state, engine::PrefsDurability durability) {
    engine::Debug::SetConsoleEnabled(false);
    BenchFolder folder;
    engine::PreferenceStore store(engine::PreferenceStoreSettings{folder.path(), durability});
    if (!store.IsPersistent()) {
        state.SkipWithError("store did not open");
        return;
    }
    // A save file's worth of other keys, so the table is more than one page.
    for (int k = 0; k < 300; ++k) store.SetInt("level_" + std::to_string(k), k);
    TimeEachCall(state, [&](int32_t i) { store.SetInt("coins", i); });
}

void BM_SetInt_ProcessCrashSafe(benchmark::State& state) {
    DurableSetInt(state, engine::PrefsDurability::ProcessCrash);
}
BENCHMARK(BM_SetInt_ProcessCrashSafe);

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
