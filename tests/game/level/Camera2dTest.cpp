/*
 * Checks a camera rig that follows a vehicle and moves its camera toward one of several preset
 * poses. The preset comes from the vehicle's speed, from a zone the rig is in, or from a shake
 * notification that switches the speed rule off. Zone callbacks are called directly except in the
 * last test, where physics has to deliver them. Preset changes by speed show only after a frame,
 * so Drive sets the speed and steps once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/Camera2d.h"
#include "notify/NotificationCenter.h"
#include "support/SystemFixture.h"

namespace {

using engine::Vector3;

class Camera2dTest : public testing_support::SystemFixture {
public:
    void SetUp() override {
        SystemFixture::SetUp();
        auto* rigObject = engine::GameObject::Create("Rig");
        rig = rigObject->AddComponent<Camera2d>();
        auto* cam = engine::GameObject::Create("CCamera");
        // Three nested transforms keep the movements apart: the rig follows the vehicle, CCamera
        // eases to the preset, and its child Camera takes the shake.
        cam->transform()->SetParent(rigObject->transform(), false);
        auto* shaken = engine::GameObject::Create("Camera");
        shaken->transform()->SetParent(cam->transform(), false);
        rig->ccamera = cam->transform();
        for (int i = 0; i < 5; ++i) {
            auto* preset = engine::GameObject::Create("Preset" + std::to_string(i));
            preset->transform()->SetParent(rigObject->transform(), false);
            // Every preset gets its own pose, so a test can tell which one was reached: preset 2
            // lies at (0, 2, -12) and is pitched by 20 degrees.
            preset->transform()->SetLocalPosition(Vector3(0, static_cast<float>(i), -10.0f - i));
            preset->transform()->SetLocalRotation(engine::Quaternion::Euler(10.0f * i, 0, 0));
            rig->cams.push_back(preset->transform());
        }
        auto* car = engine::GameObject::Create("Car");
        body = car->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        car->transform()->SetPosition(Vector3(0, 1, 50));
        rig->target = car->transform();
    }

    engine::Collider* Zone(const char* tag, int index = -1) {
        auto* go = engine::GameObject::Create("Zone");
        go->SetTag(tag);
        // With the default of -1 the zone gets no CameraTriggerInfo, which stands for a zone that
        // was not set up.
        if (index >= 0) go->AddComponent<CameraTriggerInfo>()->index = index;
        return go->AddComponent<engine::BoxCollider>();
    }

    // Speed set on the body, then one frame without physics drag.
    void Drive(float speed) {
        body->SetVelocity(Vector3(0, 0, speed));
        Step(0.02f);
    }

    Camera2d* rig = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(Camera2dTest, FollowsTheVehicleAndPicksThePresetBySpeed) {
    // The cases run in order on one rig. Both limits belong to the slower preset: 2 still gives 0
    // and 30 still gives 1. The last case drops straight from preset 2 to 0.
    const std::pair<float, int> cases[] = {{0.0f, 0},  {2.0f, 0},  {2.1f, 1},
                                           {30.0f, 1}, {30.5f, 2}, {1.0f, 0}};
    for (const auto& [speed, preset] : cases) {
        Drive(speed);
        EXPECT_EQ(rig->nowIndex, preset) << speed;
    }
    EXPECT_EQ(rig->transform()->position(), rig->target.Get()->position());
}

TEST_F(Camera2dTest, EasesTowardThePresetAndLandsAtOnceOnALongFrame) {
    Step(0.02f);  // preset 0: (0, 0, -10)
    const Vector3 afterOne = rig->ccamera.Get()->localPosition();
    // The share moved is 10 x 0.02 = 0.2, and a fifth of -10 is -2.
    EXPECT_NEAR(afterOne.z, -10.0f * 0.2f, 1e-4f) << "a fifth of the way at 10 per second";
    rig->nowIndex = 2;
    // The car stands still, so with the speed rule on the next frame would go back to preset 0.
    rig->autoChange = false;
    // Here 10 x 0.2 = 2 exceeds the whole way; the share stops at 1, so the camera lands exactly
    // on the preset and can be compared for equality.
    Step(0.2f);
    EXPECT_EQ(rig->ccamera.Get()->localPosition(), Vector3(0, 2, -12));
    EXPECT_NEAR(engine::Quaternion::Angle(rig->ccamera.Get()->localRotation(),
                                          rig->cams[2].Get()->localRotation()),
                0.0f, 1e-3f);
}

TEST_F(Camera2dTest, ZonesHoldThePresetUntilTheRigLeaves) {
    Step(0.02f);
    rig->OnTriggerEnter(Zone("CAM", 4));
    // At this speed the rule would pick preset 2, so 4 can only come from the zone's hold.
    Drive(40.0f);
    EXPECT_TRUE(rig->isInTriiger);
    EXPECT_EQ(rig->nowIndex, 4) << "the speed rule waits inside a zone";
    // This is a different object from the zone entered above: leaving goes by the tag, not by
    // which zone it was.
    rig->OnTriggerExit(Zone("CAM"));
    EXPECT_EQ(rig->nowIndex, 4) << "until the next frame";
    Drive(40.0f);
    EXPECT_EQ(rig->nowIndex, 2);

    // A zone without its info neither holds the preset nor is left unnoticed;
    // other tags are nobody's zone.
    rig->OnTriggerEnter(Zone("CAM"));
    EXPECT_FALSE(rig->isInTriiger);
    rig->OnTriggerEnter(Zone("Untagged", 1));
    EXPECT_FALSE(rig->isInTriiger);
    rig->OnTriggerEnter(Zone("CAM", 3));
    rig->OnTriggerExit(Zone("Untagged"));
    EXPECT_TRUE(rig->isInTriiger);
}

TEST_F(Camera2dTest, ShakeForcesItsPresetForTheRestOfTheLevel) {
    Step(0.02f);
    notify::NotificationCenter::DefaultCenter().PostNotification(nullptr, "ShakeCamera");
    // The notification is handled during the post itself; no frame has passed yet.
    EXPECT_EQ(rig->nowIndex, 3);
    EXPECT_FALSE(rig->autoChange);
    EXPECT_FLOAT_EQ(rig->angleSpeed, 1000.0f);
    engine::Transform* shaken = rig->ccamera.Get()->Find("Camera");
    Step(0.1f);
    EXPECT_NE(shaken->localPosition(), Vector3::zero) << "the camera child shakes";
    Drive(40.0f);
    EXPECT_EQ(rig->nowIndex, 3);
    rig->OnTriggerEnter(Zone("CAM", 1));
    EXPECT_EQ(rig->nowIndex, 1) << "zones still choose";
    // 110 steps are 2.2 s, which with the 0.12 s already stepped is safely past the shake's 2 s.
    for (int i = 0; i < 110; ++i) Step(0.02f);
    EXPECT_EQ(shaken->localPosition(), Vector3::zero) << "back where it was after 2 s";
}

// The rig's kinematic body and trigger reach a zone of the level through the
// physics step, as in the level scene.
TEST_F(Camera2dTest, TheRigsBodyMeetsZonesInThePhysicsStep) {
    auto* rigBody = rig->gameObject()->AddComponent<engine::Rigidbody>();
    rigBody->SetIsKinematic(true);
    rig->gameObject()->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    engine::Collider* zone = Zone("CAM", 4);
    zone->SetIsTrigger(true);
    zone->transform()->SetPosition(Vector3(0, 1, 80));
    zone->GetComponent<engine::BoxCollider>()->SetSize(Vector3(4, 4, 4));
    Step(0.02f);
    EXPECT_FALSE(rig->isInTriiger);
    // Only the target is moved. The rig has to follow it in its own frame before physics can see
    // the overlap, hence several steps before the check.
    rig->target.Get()->SetPosition(Vector3(0, 1, 80));
    for (int i = 0; i < 5; ++i) Step(0.02f);
    EXPECT_TRUE(rig->isInTriiger);
    EXPECT_EQ(rig->nowIndex, 4);
    rig->target.Get()->SetPosition(Vector3(0, 1, 200));
    for (int i = 0; i < 5; ++i) Step(0.02f);
    EXPECT_FALSE(rig->isInTriiger);
}

}  // namespace
