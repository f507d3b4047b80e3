#include "support/WorldFixture.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/routine/EngineRoutineTypes.h"

namespace testing_support {

namespace {
std::filesystem::path MakeDataDir() {
    static std::atomic<int> counter{0};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("parking-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    return dir;
}
}  // namespace

TestWorld::TestWorld(TestWorldSettings settings) : dataDir_(MakeDataDir()) {
    consoleWas_ = engine::Debug::ConsoleEnabled();
    engine::WorldSettings ws;
    ws.manualClock = &clock_;
    ws.dataDir = dataDir_.string();
    ws.randomSeed = settings.randomSeed;
    world_ = std::make_unique<engine::World>(ws);
    // Sinks and the console switch belong to the world, so both are set
    // once it stands.
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::AddSink(&log_);
    engine::RegisterEngineRoutineTypes(world_->types());
}

TestWorld::~TestWorld() {
    // The log hears the world's teardown; its sink list goes with the world.
    world_.reset();
    engine::Debug::SetConsoleEnabled(consoleWas_);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace testing_support
