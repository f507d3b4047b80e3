#pragma once
// A fresh world for tests of the system's own code: the engine fixture plus
// every component type of the game registered, as the game has them.
// Header only, since only test programs that link the system include it.

#include "game/shell/GameRuntime.h"
#include "support/WorldFixture.h"

namespace testing_support {

class SystemFixture : public WorldFixture {
protected:
    void SetUp() override { RegisterAllTypes(world().types()); }
};

}  // namespace testing_support
