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
#include <ostream>
#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/core/Object.h"
#include "game/level/CarParkGameRule.h"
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

struct SteadyScene {
    const char* name;
    const char* scene;
    // For the level scene: the level and map the save says to play (the
    // menus would have unlocked both); 0 leaves a fresh save.
    int level = 0;
    const char* map = "";
};

void PrintTo(const SteadyScene& c, std::ostream* os) {
    *os << c.name;
}

class SteadyFrame : public ::testing::TestWithParam<SteadyScene> {};

TEST_P(SteadyFrame, AllocatesNothing) {
    const SteadyScene& c = GetParam();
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
    settings.startScene = c.scene;
    if (c.level > 0) {
        engine::PreferenceStore store(data.path());
        store.SetInt("hasStartUpBefore", 1);
        store.SetInt("UserData_nowlevel", c.level);
        store.SetString("UserData_nowScene", c.map);
        store.SetInt(std::string(c.map) + "_isunlcok", 1);
        store.SetInt("level" + std::to_string(c.level) + "_isunlcok", 1);
    }
    GameRuntime runtime(settings);
    ASSERT_TRUE(runtime.Start());
    // Long enough for the scene to load, every show animation to end and
    // the analytics events held back over the first ten seconds of a run
    // to go out (one by one, as the game sends any event).
    for (int i = 0; i < 900; ++i) runtime.world().Step(1.0f / 60.0f);
    if (c.level > 0 || std::string(c.scene) == "ingame") {
        CarParkGameRule* rule = engine::Object::FindObjectOfType<CarParkGameRule>();
        ASSERT_TRUE(rule && !rule->abandoned() && rule->player) << "the level is being played";
    }
    g_allocations = 0;
    t_counting = true;
    for (int i = 0; i < 120; ++i) runtime.world().Step(1.0f / 60.0f);
    t_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "allocations in 120 steady frames of " << c.name;
}

// A level scene stands idle at its start: the lights are over and the clock
// runs while the car waits.
const SteadyScene kScenes[] = {
    {"Cover", "Cover"},
    {"SceneSelect", "SceneSelect"},
    {"LevelSelect", "LevelSelect"},
    {"Garage", "Garage"},
    {"Shop", "Shop"},
    {"Help", "Help"},
    {"ingame", "ingame"},
    {"Level11", "ingame", 11, "scene2"},
    {"Level21", "ingame", 21, "scene3"},
    {"Level31", "ingame", 31, "scene4"},
};

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
