/*
 * Builds the engine world on the first SharedWorld call and hands the same one back afterwards.
 * Holder makes the data folder, then the world, then registers types and installs services on it.
 */
#include "support/FuzzWorld.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/shell/GameRuntime.h"

namespace fuzzing {
namespace {

struct Holder {
    // Declared before the world, which is given its address, so the clock is destroyed after it.
    engine::ManualClock clock;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::World> world;

    Holder() {
        engine::Debug::SetConsoleEnabled(false);
        // The process id keeps fuzz processes running side by side out of each other's folder.
        dataDir = std::filesystem::temp_directory_path() /
                  ("parking-fuzz-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        engine::WorldSettings ws;
        ws.manualClock = &clock;
        ws.dataDir = dataDir.string();
        world = std::make_unique<engine::World>(ws);
        RegisterAllTypes(world->types());
        InstallGameServices(*world, dataDir.string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    }
    ~Holder() {
        // The world must go before the folder it was given is deleted.
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};

}  // namespace

engine::World& SharedWorld() {
    // Process lifetime on purpose: libFuzzer gives no teardown point.
    static Holder holder;
    return *holder.world;
}

}  // namespace fuzzing
