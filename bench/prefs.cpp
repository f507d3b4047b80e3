// Cost of the preference store: a durable set (committed to the file before
// it returns), a repeated set of the stored value, and a cached get. The
// per-call median and 99th and 99.9th percentiles are reported as counters:
// a rare slow set (a checkpoint of the log inside it) is a frame hitch that
// the mean hides. On a busy machine the scheduler also takes the CPU away
// in the middle of some calls; those are counted (`preempted`) and the
// percentiles of the other calls reported beside (`p999_own_us`), so what
// the store itself costs can be told from what the machine adds. The same
// is measured for a bare disk flush and for bare work of a set's length,
// the floors any durable set stands on.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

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

double Percentile(const std::vector<double>& sorted, int perThousand) {
    return sorted[sorted.size() * static_cast<size_t>(perThousand) / 1000];
}

long InvoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

// `micros` per call; `preempted` marks calls during which the thread lost
// the CPU to another (an involuntary switch, not a wait of its own).
void ReportPercentiles(benchmark::State& state, std::vector<double>& micros,
                       const std::vector<bool>& preempted) {
    if (micros.empty()) return;
    std::vector<double> own;
    own.reserve(micros.size());
    for (size_t i = 0; i < micros.size(); ++i)
        if (!preempted[i]) own.push_back(micros[i]);
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = Percentile(micros, 500);
    state.counters["p99_us"] = Percentile(micros, 990);
    state.counters["p999_us"] = Percentile(micros, 999);
    state.counters["max_us"] = micros.back();
    state.counters["over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
    state.counters["preempted"] = static_cast<double>(micros.size() - own.size());
    if (own.empty()) return;
    std::sort(own.begin(), own.end());
    state.counters["p999_own_us"] = Percentile(own, 999);
    state.counters["max_own_us"] = own.back();
}

template <typename Body>
void TimeEachCall(benchmark::State& state, Body body, int pauseMicros = 0) {
    std::vector<double> micros;
    std::vector<bool> preempted;
    micros.reserve(1 << 16);
    preempted.reserve(1 << 16);
    int32_t i = 0;
    for (auto _ : state) {
        const long switchesBefore = InvoluntarySwitches();
        auto start = std::chrono::steady_clock::now();
        body(i++);
        auto end = std::chrono::steady_clock::now();
        const bool lostCpu = InvoluntarySwitches() != switchesBefore;
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            preempted.push_back(lostCpu);
        }
        if (pauseMicros > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros));
            state.ResumeTiming();
        }
    }
    ReportPercentiles(state, micros, preempted);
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

// A 4 KB write and data flush of a file beside the store: what one disk
// flush on the set path costs on this machine.
void BM_Fsync_Bare(benchmark::State& state) {
    BenchFolder folder;
    const std::string file = folder.path() + "/flush";
    const int fd = open(file.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot open the flush file");
        return;
    }
    std::vector<char> page(4096, 'x');
    TimeEachCall(state, [&](int32_t i) {
        const off_t offset = static_cast<off_t>(i % 64) * 4096;
        benchmark::DoNotOptimize(pwrite(fd, page.data(), page.size(), offset));
        benchmark::DoNotOptimize(fdatasync(fd));
    });
    close(fd);
}
BENCHMARK(BM_Fsync_Bare)->Iterations(2000);

// Work of a durable set's median length and nothing else, back to back:
// how often the scheduler alone stretches a call of that length.
void BM_Work_SetLength(benchmark::State& state) {
    TimeEachCall(state, [](int32_t i) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
        int32_t x = i;
        while (std::chrono::steady_clock::now() < until) benchmark::DoNotOptimize(x += 1);
    });
}
BENCHMARK(BM_Work_SetLength)->Iterations(10000);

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
