// The same scripted drive of the first level's vehicle over its layout, run
// in two fresh worlds, passes through the same poses: the vehicle's graph,
// its controller and the physics are deterministic for a given input.

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "controls/VirtualInput.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/shell/GameRuntime.h"
#include "support/WorldFixture.h"
#include "vehicle/CarController.h"

namespace {

using engine::Vector3;

uint64_t DriveAndHash() {
    testing_support::TestWorld test;
    RegisterAllTypes(test.world().types());
    InstallGameServices(test.world(), test.dataDir().string());
    engine::Resources::SetRoot(PARKING_ASSETS_DIR);
    auto layout = engine::Resources::Load<engine::GameObject>("Level/Level1");
    auto vehicle = engine::Resources::Load<engine::GameObject>("Bus/car1");
    EXPECT_TRUE(layout && vehicle);
    if (!layout || !vehicle) return 0;
    engine::Object::Instantiate(layout.Get());
    engine::GameObject* car = engine::Object::Instantiate(vehicle.Get());
    controls::VirtualInput::FindOrRegister("Vertical");
    controls::VirtualInput::FindOrRegister("Horizontal");

    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float v, float unit) {
        hash ^= static_cast<uint64_t>(static_cast<int64_t>(std::lround(v / unit)));
        hash *= 1099511628211ull;
    };
    for (int step = 0; step < 480; ++step) {
        // Throttle, a lift, a tilt back and forth, then the brake.
        const float throttle = step < 200 ? 1.0f : step < 260 ? 0.0f : step < 400 ? 1.0f : -1.0f;
        controls::VirtualInput::SetAxis("Vertical", throttle);
        controls::VirtualInput::SetAxis("Horizontal", std::sin(static_cast<float>(step) * 0.05f));
        test.Step(1.0f / 60.0f);
        const Vector3 p = car->transform()->position();
        const Vector3 e = car->transform()->eulerAngles();
        mix(p.x, 1e-4f), mix(p.y, 1e-4f), mix(p.z, 1e-4f);
        mix(e.x, 1e-2f), mix(e.y, 1e-2f), mix(e.z, 1e-2f);
    }
    EXPECT_GT(car->transform()->position().z, 5.0f) << "the drive went somewhere";
    return hash;
}

TEST(LevelDriveDeterminismTest, SameInputGivesTheSamePoses) {
    const uint64_t first = DriveAndHash();
    const uint64_t second = DriveAndHash();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(first, second);
}

}  // namespace
