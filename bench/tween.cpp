// Cost of the tween library's frame update: 10,000 running float tweens with
// the out-quad ease, each writing its own value through its setter, counted
// per tween per frame. Tweens loop for ever so the population stays the same
// across iterations; a second case adds a destroyed-target check per tween.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "tween/Tweening.h"

// Every allocation of the program is counted, so the benchmark can show that
// a frame of updates allocates nothing.
std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair is malloc/free on purpose; GCC cannot tell that the
// two replace the global allocation functions together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kTweens = 10000;

class Target : public engine::Object {};

void RunFrames(benchmark::State& state, tween::TweenManager& manager, int tweens = kTweens) {
    long before = g_allocations.load();
    for (auto _ : state) manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) /
                                         static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * tweens);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * tweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FloatTweensOutQuad(benchmark::State& state) {
    const int tweens = static_cast<int>(state.range(0));
    engine::World world;  // the manager registers with it
    tween::TweenManager manager;
    tween::TweenManager::SetCurrent(&manager);
    std::vector<float> values(tweens, 0.0f);
    for (int i = 0; i < tweens; ++i) {
        float* v = &values[i];
        tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.0001f * i)
            .SetEase(tween::Ease::OutQuad)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    manager.Update(0, 0);  // every tween takes its start values
    RunFrames(state, manager, tweens);
    benchmark::DoNotOptimize(values.data());
    tween::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_FloatTweensOutQuad)->Arg(kTweens)->Arg(65536)->Unit(benchmark::kMicrosecond);

void BM_FloatTweensOutQuadWithTargets(benchmark::State& state) {
    engine::World world;  // the manager registers with it
    tween::TweenManager manager;
    tween::TweenManager::SetCurrent(&manager);
    std::vector<float> values(kTweens, 0.0f);
    std::vector<std::unique_ptr<Target>> targets;
    for (int i = 0; i < kTweens; ++i) {
        targets.push_back(std::make_unique<Target>());
        float* v = &values[i];
        tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.0001f * i)
            .SetEase(tween::Ease::OutQuad)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetTarget(targets.back().get());
    }
    manager.Update(0, 0);
    RunFrames(state, manager);
    benchmark::DoNotOptimize(values.data());
    tween::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_FloatTweensOutQuadWithTargets)->Unit(benchmark::kMicrosecond);

// Ending one target's tween while 65,536 others run: a kill by target, and
// a tween that ends on its own, must not walk every live tween.
void BM_KillByTargetAmong65536(benchmark::State& state) {
    constexpr int kLive = 65536;
    engine::World world;  // the manager registers with it
    tween::TweenManager manager;
    tween::TweenManager::SetCurrent(&manager);
    std::vector<float> values(kLive + 1, 0.0f);
    std::vector<std::unique_ptr<Target>> targets;
    for (int i = 0; i < kLive; ++i) {
        targets.push_back(std::make_unique<Target>());
        float* v = &values[i];
        tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            .SetLoops(-1)
            .SetTarget(targets.back().get());
    }
    Target button;
    float* v = &values[kLive];
    for (auto _ : state) {
        tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.2f).SetTarget(&button);
        benchmark::DoNotOptimize(manager.IsTweening(button.GetHandle()));
        benchmark::DoNotOptimize(manager.Kill(button.GetHandle()));
    }
    tween::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_KillByTargetAmong65536)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
