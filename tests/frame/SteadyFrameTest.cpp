// A steady frame of the real game allocates nothing: each scene below is
// loaded headless as the executable loads it, left to settle, and then
// stepped while every heap allocation of the program is counted. This
// program replaces the global allocation functions for that count, so no
// other test lives in it.
//
// Set PARKING_ALLOC_TRACE=1 to print a backtrace of each counted
// allocation to stderr (clearest in a Debug build).

#include <gtest/gtest.h>
#include <execinfo.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/log/Debug.h"
#include "game/shell/GameRuntime.h"

namespace {

// Only the thread that runs the frames counts: workers of the services
// (the save checkpointer, web requests) keep their own pace.
thread_local bool t_counting = false;
std::atomic<long> g_allocations{0};
bool g_trace = false;

[[gnu::noinline]] void Count() {
    if (!t_counting) return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (!g_trace) return;
    // Neither call allocates once backtrace has been primed (see below).
    void* frames[32];
    int n = backtrace(frames, 32);
    static const char kLine[] = "-- allocation in a steady frame:\n";
    [[maybe_unused]] auto w = write(2, kLine, sizeof kLine - 1);
    backtrace_symbols_fd(frames, n, 2);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "parking-frame-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class SteadyFrame : public ::testing::TestWithParam<const char*> {};

TEST_P(SteadyFrame, AllocatesNothing) {
    g_trace = std::getenv("PARKING_ALLOC_TRACE") != nullptr;
    if (g_trace) {
        // backtrace loads its unwinder on first use, which allocates.
        void* frames[1];
        backtrace(frames, 1);
    }
    engine::Debug::SetConsoleEnabled(false);
    TempFolder data;
    ASSERT_FALSE(data.path().empty());
    GameRuntimeSettings settings;
    settings.dataDir = data.path();
    settings.assetsDir = PARKING_ASSETS_DIR;
    settings.fixedStep = true;
    settings.startScene = GetParam();
    GameRuntime runtime(settings);
    ASSERT_TRUE(runtime.Start());
    // Long enough for the scene to load and every show animation to end.
    for (int i = 0; i < 600; ++i) runtime.world().Step(1.0f / 60.0f);
    g_allocations = 0;
    t_counting = true;
    for (int i = 0; i < 120; ++i) runtime.world().Step(1.0f / 60.0f);
    t_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "allocations in 120 steady frames of " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame,
                         ::testing::Values("Cover", "SceneSelect", "LevelSelect", "Garage", "Shop", "Help"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
