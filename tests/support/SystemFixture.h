#pragma once
// A fresh world for tests of the system's own code, set up as the game sets
// up its own: every component type registered, the engine's services (a
// preference store in the test's data folder, routines, application
// events), the tween library, and the assets root of the source tree.
// Header only, since only test programs that link the system include it.

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/runtime/EngineServices.h"
#include "game/shell/GameRuntime.h"
#include "support/WorldFixture.h"
#include "tween/TweenWorldBinding.h"

namespace testing_support {

class SystemFixture : public WorldFixture {
protected:
    void SetUp() override {
        RegisterAllTypes(world().types());
        engine::EngineServiceSettings settings;
        settings.dataDir = dataDir().string();
        engine::InstallEngineServices(world(), settings);
        tween::TweenWorldBinding::Install(world());
        engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    }
    void TearDown() override { engine::Application::ResetForTests(); }
};

}  // namespace testing_support
