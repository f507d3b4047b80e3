// The title scene's backdrop: a traffic car laps the street loop on a closed
// chain of road points while the scene camera chases it.

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "game/camera/SmoothFollow.h"
#include "game/traffic/AICar.h"
#include "../flow/FlowFixture.h"

namespace flow_test {
namespace {

using engine::Vector3;

// The loop's centre line: a rectangle of half extents 40 by 25 about the
// origin, its road 8 wide.
float OffTheCentreLine(const Vector3& p) {
    const float dx = std::abs(p.x) - 40.0f;
    const float dz = std::abs(p.z) - 25.0f;
    if (dx <= 0.0f && dz <= 0.0f) return std::min(-dx, -dz);
    return std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f));
}

class CoverLapTest : public FlowFixture {};

TEST_F(CoverLapTest, TheCarLapsTheStreetBehindTheChaseCamera) {
    StartIn("Cover");
    engine::GameObject* carObject = engine::GameObject::Find("LapCar");
    ASSERT_NE(carObject, nullptr);
    AICar* car = carObject->GetComponent<AICar>();
    ASSERT_NE(car, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    SmoothFollow* follow = camera->GetComponent<SmoothFollow>();
    ASSERT_NE(follow, nullptr);
    ASSERT_EQ(follow->target.Get(), carObject->transform());

    const Vector3 start = carObject->transform()->position();
    Vector3 low = start, high = start;
    float farthest = 0.0f, worstOff = 0.0f, worstDistance = 0.0f, worstHeight = 0.0f;
    int lapFrame = -1;
    // Two laps at 60 frames a second; a lap of about 240 m at 10 m/s.
    for (int frame = 1; frame <= 60 * 50; ++frame) {
        Step(kDt);
        const Vector3 p = carObject->transform()->position();
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
        const float fromStart = Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(start.x, 0, start.z));
        farthest = std::max(farthest, fromStart);
        if (lapFrame < 0 && farthest > 40.0f && fromStart < 3.0f) lapFrame = frame;
        worstOff = std::max(worstOff, OffTheCentreLine(p));
        // The chase holds its distance behind the car and eases to its height.
        const Vector3 c = camera->transform()->position();
        worstDistance = std::max(worstDistance, std::abs(Vector3::Distance(Vector3(c.x, 0, c.z),
                                                                           Vector3(p.x, 0, p.z)) -
                                                         12.0f));
        if (frame > 60) worstHeight = std::max(worstHeight, std::abs(c.y - p.y - 5.0f));
        const Vector3 look = (p - c).normalized();
        ASSERT_GT(Vector3::Dot(camera->transform()->forward(), look), 0.999f) << "frame " << frame;
    }
    EXPECT_LT(low.x, -38.0f);
    EXPECT_GT(high.x, 38.0f);
    EXPECT_LT(low.z, -23.0f);
    EXPECT_GT(high.z, 23.0f);
    EXPECT_NEAR(high.y, start.y, 0.2f) << "the car stays on the street";
    EXPECT_GT(lapFrame, 60 * 20) << "back at the start after a whole lap, not before";
    EXPECT_LT(lapFrame, 60 * 30);
    EXPECT_LT(worstOff, 3.5f) << "the car keeps to the road, 4 either side of its centre line";
    EXPECT_LT(worstDistance, 0.01f);
    EXPECT_LT(worstHeight, 1.0f);
    EXPECT_TRUE(car->point) << "the chain is closed: the car steers on for good";
}

}  // namespace
}  // namespace flow_test
