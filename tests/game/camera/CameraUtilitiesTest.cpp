/*
 * Checks three camera components by driving them in a test world and reading back their fields and
 * transforms. The fixture builds a target and a rig with an AnchorPoint child, and the
 * SmoothFollow tests call UpdateCamera or the change methods directly. The orthographic setter and
 * layer culling tests make cameras of their own and take a Step before their results are read.
 * Messages are counted in the fixture's log.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraCullByDistanceWithLayer.h"
#include "game/camera/OrthoCameraSetter.h"
#include "game/camera/SmoothFollow.h"
#include "support/SystemFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Logged when no camera set has the requested name; the direct change and the faded one are both
// counted against this same text.
constexpr const char* kNoSuchCamera = "没有这个名字的摄像头.";

class SmoothFollowTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        target = GameObject::Create("Target")->transform();
        GameObject* rig = GameObject::Create("Rig");
        anchor = GameObject::Create("AnchorPoint")->transform();
        // The anchor hangs under the rig before SmoothFollow is added, so the child is there
        // whenever the component looks for it.
        anchor->SetParent(rig->transform(), false);
        follow = rig->AddComponent<SmoothFollow>();
        follow->target = target;
    }
    // Only name and distance vary between sets, so the distance alone tells which set was applied.
    static SmoothFollowData Set(const char* name, float distance) {
        SmoothFollowData d;
        d.name = name;
        d.distance = distance;
        d.height = 2.0f;
        d.positionOffset = Vector3(0, 1, 0);
        return d;
    }
    engine::Transform* target = nullptr;
    engine::Transform* anchor = nullptr;
    SmoothFollow* follow = nullptr;
};

TEST_F(SmoothFollowTest, SetsAreFoundByNameAndAnUnknownNameChangesNothing) {
    follow->cameraList = {Set("Near", 4), Set("Far", 20), Set("Near", 6)};
    EXPECT_EQ(follow->ReturnCamera("Near")->distance, 4.0f) << "the first of two";
    EXPECT_EQ(follow->ReturnCamera("Side"), nullptr);

    // Starts away from zero so that the switch to "Far" can be seen to clear it.
    follow->crossWallOffset = Vector3(1, 1, 1);
    follow->ChangeCameraByName("Far");
    EXPECT_EQ(follow->cameraName, "Far");
    EXPECT_EQ(follow->distance, 20.0f);
    EXPECT_EQ(follow->positionOffset, Vector3(0, 1, 0));
    EXPECT_EQ(follow->crossWallOffset, Vector3::zero);

    follow->ChangeCameraByName("Side");
    EXPECT_EQ(log().Count(kNoSuchCamera), 1);
    EXPECT_EQ(follow->cameraName, "Far");
    EXPECT_EQ(follow->distance, 20.0f);

    // Rewrites indices 0 and 2, which held 4 and 6; the fade below therefore ends at 9 whichever
    // "Near" it picks.
    follow->FreashCameraData("Near", Set("Near", 9));
    EXPECT_EQ(follow->cameraList[0].distance, 9.0f);
    EXPECT_EQ(follow->cameraList[2].distance, 9.0f) << "every set of the name";

    // Through a fade: the change lands at full black; an unknown name logs there.
    follow->ChangeCameraByNameWithFade("Near", 0.2f, 0.0f);
    // Eight steps of 0.05 s make 0.4 s, enough to pass the 0.2 s given for the fade.
    Step(0.05f, 8);
    EXPECT_EQ(follow->distance, 9.0f);
    // Another 0.4 s lets the first fade run out before the next one starts.
    Step(0.05f, 8);
    follow->ChangeCameraByNameWithFade("Side", 0.2f, 0.0f);
    Step(0.05f, 8);
    // One message from the direct call above plus one from this fade.
    EXPECT_EQ(log().Count(kNoSuchCamera), 2);
    EXPECT_EQ(follow->distance, 9.0f);
}

TEST_F(SmoothFollowTest, WithoutDampingItOnlyFollowsSidewaysUntilItSnaps) {
    follow->distance = 10.0f;
    follow->height = 5.0f;
    // With the target at the origin facing +z, 10 behind and 5 up give (0, 5, -10).
    follow->UpdateCamera(true);
    EXPECT_NEAR((follow->transform()->position() - Vector3(0, 5, -10)).magnitude(), 0.0f, 1e-4f);

    target->SetPosition(Vector3(3, 4, 0));
    target->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // Only x moves, from 0 to 3. Following the height too would give y = 4 + 5 = 9, and following
    // the yaw would move the camera off z = -10.
    follow->UpdateCamera(false);
    const Vector3 p = follow->transform()->position();
    EXPECT_NEAR(p.y, 5.0f, 1e-4f) << "height kept";
    EXPECT_NEAR(p.x, 3.0f, 1e-4f) << "yaw kept, so it stays behind along -z";
    EXPECT_NEAR(p.z, -10.0f, 1e-4f);

    // The scale applies to both lengths: 10 x 2 = 20 behind and 5 x 2 = 10 up. Turned by 90
    // degrees the target faces +x, so behind it is x = 3 - 20 = -17, and y = 4 + 10 = 14.
    follow->distanceScale = 2.0f;
    follow->UpdateCamera(true);
    const Vector3 snapped = follow->transform()->position();
    EXPECT_NEAR((snapped - Vector3(3 - 20, 4 + 10, 0)).magnitude(), 0.0f, 1e-3f)
        << "snapped behind the turned target, twice as far and high";
    EXPECT_EQ(anchor->localPosition(), follow->positionOffset);
}

TEST_F(SmoothFollowTest, OrthoSetterFramesTheDesignResolution) {
    auto* cam = GameObject::Create("Ortho")->AddComponent<engine::Camera>();
    auto* setter = cam->gameObject()->AddComponent<OrthoCameraSetter>();
    Step();
    EXPECT_TRUE(cam->orthographic);
    // Half the design height, 768 / 2; the camera stands at the middle of the 1024 x 768 area,
    // (512, 384).
    EXPECT_EQ(cam->orthographicSize, 384.0f);
    EXPECT_EQ(cam->farClipPlane, 10000.0f);
    EXPECT_EQ(setter->transform()->position(), Vector3(512, 384, -1500));
    EXPECT_EQ(OrthoCameraSetter::screenSize(), engine::Vector2(1024, 768));
}

TEST_F(SmoothFollowTest, CullTablesAreFittedToThirtyTwoAndFilledFromTheFarPlane) {
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->farClipPlane = 300.0f;
    auto* cull = cam->gameObject()->AddComponent<CameraCullByDistanceWithLayer>();
    // Covers a zero, a negative and a usable distance. The first two give way to the far plane's
    // 300, while 50 is kept.
    cull->cullDistance = {0.0f, -5.0f, 50.0f};
    cull->layerName = {"Default"};
    Step();
    EXPECT_EQ(log().Count("CameraCullByDistanceWithLayer: Cam has 3 cull distances and 1 layer names; "
                          "both are fitted to 32."),
              1);
    ASSERT_EQ(cull->cullDistance.size(), 32u);
    EXPECT_EQ(cam->layerCullDistances[2], 50.0f);
    cull->FreashData();
    EXPECT_EQ(cull->cullDistance[0], 300.0f);
    EXPECT_EQ(cull->cullDistance[1], 300.0f);
    EXPECT_EQ(cull->cullDistance[2], 50.0f);
    EXPECT_EQ(cull->cullDistance[31], 300.0f);
    // Unlike FreashData, this overwrites distances already set, so layer 2 goes from 50 to 300.
    cull->DefaultData();
    EXPECT_EQ(cull->cullDistance[2], 300.0f);
}

}  // namespace
