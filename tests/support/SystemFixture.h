#pragma once
// A fresh world for tests of the system's own code, set up as the game sets
// up its own: every component type registered, every service the game
// runs on (the preference store in the test's data folder), and the assets
// root of the source tree.
// Header only, since only test programs that link the system include it.

#include "engine/assets/Resources.h"
#include "game/shell/GameRuntime.h"
#include "support/WorldFixture.h"

namespace testing_support {

class SystemFixture : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAllTypes(world().types());
        InstallGameServices(world(), dataDir().string());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    }
};

}  // namespace testing_support
