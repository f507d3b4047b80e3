// Cost of resuming routines once per frame, and the heap allocations a
// steady-state frame makes (expected: none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace {
std::atomic<long> allocations{0};
}

// Kept out of line: inlined next to a registration, the malloc/free pair
// underneath trips the new/delete mismatch warning.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Owner : public engine::Object {};

engine::Routine EveryFrame(long* counter) {
    for (;;) {
        co_await engine::NextFrame{};
        ++*counter;
    }
}

engine::Routine Timed(long* counter) {
    for (;;) {
        co_await engine::WaitForSeconds{0.05f};
        co_await engine::WaitUntil{[counter] { return *counter >= 0; }};
        ++*counter;
    }
}

template <engine::Routine (*Make)(long*)>
void BM_ResumeFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::ManualClock clock;
    engine::WorldSettings settings;
    settings.manualClock = &clock;
    engine::World world(settings);  // the frame's times are the world's
    engine::RoutineScheduler sched;
    Owner owner;
    long counter = 0;
    for (int64_t i = 0; i < state.range(0); ++i) sched.Start(&owner, Make(&counter));
    auto frame = [&] {
        clock.Advance(1.0 / 60.0);
        engine::Time::BeginFrame();
        while (engine::Time::TakeFixedStep()) sched.ResumeFixedStep();
        engine::Time::EndFixedSteps();
        sched.ResumeFrame();
        sched.ResumeEndOfFrame();
    };
    frame();  // lets the lists reach their working size
    // Counted apart from the timed loop, whose own bookkeeping allocates.
    long before = allocations.load();
    for (int i = 0; i < 100; ++i) frame();
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / 100.0;
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(counter);
}

BENCHMARK(BM_ResumeFrame<EveryFrame>)->Name("NextFrame")->Arg(100)->Arg(10000);
BENCHMARK(BM_ResumeFrame<Timed>)->Name("WaitForSeconds+WaitUntil")->Arg(100)->Arg(10000);

void BM_StartAndEnd(benchmark::State& state) {
    engine::World world;
    engine::RoutineScheduler sched;
    Owner owner;
    long counter = 0;
    auto once = [](long* c) -> engine::Routine {
        ++*c;
        co_return;
    };
    for (auto _ : state) sched.Start(&owner, once(&counter));
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_StartAndEnd);

}  // namespace

BENCHMARK_MAIN();
