/*
 * Checks a camera's arithmetic against results worked out by hand: conversions between world,
 * screen and viewport points, and the choice of what is in view. Each test places a camera, sets
 * its projection and compares points or visibility. Screen and viewport points carry the distance
 * along the view in z, which is what lets them be turned back into world points. Visibility is
 * tested both through callbacks as the world steps and by asking the camera directly about boxes.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldFixture.h"

namespace {

using engine::Camera;
using engine::Vector3;

// Compares each component with a small tolerance, since the conversions round in float.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public testing_support::WorldFixture {
protected:
    // The fresh world's screen is 1280 x 720.
    Camera* MakeCamera(const Vector3& at, bool orthographic) {
        auto* go = engine::GameObject::Create("Camera");
        // Camera::main() looks for this tag, so cameras made here are candidates unless a test
        // retags them.
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
};

TEST_F(CameraTest, OrthographicConversionsByHand) {
    Camera* camera = MakeCamera({0, 0, -10}, true);
    EXPECT_EQ(Camera::main(), camera);
    // Half height 5, half width 5 x 1280/720.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {640, 360, 10});
    // The top right corner of the view maps to (1, 1); z is 0 - (-10) = 10, the distance from the
    // camera.
    ExpectNear(camera->WorldToViewportPoint({5.0f * 1280.0f / 720.0f, 5, 0}), {1, 1, 10});
    // x: 2 / (10 x 16/9) + 0.5 = 0.6125 -> 784 px; y: -1 / 10 + 0.5 = 0.4 -> 288 px.
    ExpectNear(camera->WorldToScreenPoint({2, -1, 3}), {784, 288, 13});
    ExpectNear(camera->ScreenToWorldPoint({784, 288, 13}), {2, -1, 3});
    // The bottom left corner, 1 in front of a camera at z -10, hence z -9.
    ExpectNear(camera->ViewportToWorldPoint({0, 0, 1}), {-5.0f * 1280.0f / 720.0f, -5, -9});
    engine::Ray ray = camera->ScreenPointToRay({640, 360, 0});
    // The ray starts on the near plane, 0.3 in front of the camera, not at the camera itself.
    ExpectNear(ray.origin, {0, 0, -10 + 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, PerspectiveConversionsFollowTheCameraTurn) {
    Camera* camera = MakeCamera({0, 0, 0}, false);
    camera->fieldOfView = 90.0f;  // tan(45) = 1
    camera->SetAspect(2.0f);
    // x: 0.5 + 0.5 x 1 / (2 x 1 x 2) = 0.625 -> 800 px.
    ExpectNear(camera->WorldToScreenPoint({1, 0, 2}), {800, 360, 2});
    ExpectNear(camera->ScreenToWorldPoint({800, 360, 2}), {1, 0, 2});
    // y: 0.5 + 0.5 x 4 / (4 x 1) = 1, the top edge of the view.
    ExpectNear(camera->WorldToViewportPoint({0, 4, 4}), {0.5f, 1.0f, 4});

    // Turned to look along +x, its right is -z.
    camera->transform()->SetEulerAngles({0, 90, 0});
    // Depth is now measured along x, giving 10, and z -5 lies 5 to the right: 0.5 + 0.5 x 5 / (10
    // x 2) = 0.625.
    ExpectNear(camera->WorldToViewportPoint({10, 0, -5}), {0.625f, 0.5f, 10});
    ExpectNear(camera->ViewportToWorldPoint({0.625f, 0.5f, 10}), {10, 0, -5});
}

TEST_F(CameraTest, ViewportRectNarrowsThePixelsAndTheAspect) {
    Camera* camera = MakeCamera({0, 0, -10}, true);
    // The right half of the screen: 640 pixels starting at x 640, so its centre is at 640 + 320 =
    // 960 and pixel 640 is viewport 0.
    camera->rect = engine::Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_FLOAT_EQ(camera->aspect(), 640.0f / 720.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {960, 360, 10});
    ExpectNear(camera->ScreenToViewportPoint({640, 0, 1}), {0, 0, 1});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTagged) {
    // Created first and enabled, so main() would return it if the tag were ignored.
    Camera* untagged = MakeCamera({}, false);
    untagged->gameObject()->SetTag("Untagged");
    Camera* first = MakeCamera({}, false);
    Camera* second = MakeCamera({}, false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // The untagged and the second camera; the disabled one isn't counted.
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

class VisibilityProbe : public engine::MonoBehaviour {
public:
    std::vector<std::string>* record = nullptr;
    void OnBecameVisible() override { record->push_back("visible"); }
    void OnBecameInvisible() override { record->push_back("invisible"); }
};

TEST_F(CameraTest, RenderersHearWhenTheyComeIntoAndLeaveView) {
    Camera* camera = MakeCamera({0, 0, -10}, true);
    auto* go = engine::GameObject::Create("Crate");
    // The layer number picks both the cull distance and the mask bit used below.
    go->SetLayer(8);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    std::vector<std::string> record;
    go->AddComponent<VisibilityProbe>()->record = &record;

    Step();
    EXPECT_TRUE(renderer->isVisible());
    // Far outside the half width of about 8.9, so the crate leaves view; at z 50 it is back on the
    // axis and seen again.
    go->transform()->SetPosition({100, 0, 0});
    Step();
    go->transform()->SetPosition({0, 0, 50});
    Step();
    camera->layerCullDistances[8] = 30.0f;  // 59.5 along the view is too far
    Step();
    camera->layerCullDistances[8] = 0.0f;
    // Dropping the layer from the mask while lifting the distance limit keeps the crate unseen.
    // Two steps then show that staying unseen isn't reported again.
    camera->cullingMask = ~(1 << 8);
    Step(1.0f / 60.0f, 2);
    // All bits set, so every layer is drawn again.
    camera->cullingMask = -1;
    Step();
    renderer->SetEnabled(false);  // a switched-off renderer is unseen at once
    EXPECT_EQ(record, (std::vector<std::string>{"visible", "invisible", "visible", "invisible",
                                                "visible", "invisible"}));
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(CameraTest, PerspectiveCullsBehindAndBesideTheView) {
    Camera* camera = MakeCamera({0, 0, 0}, false);
    camera->fieldOfView = 90.0f;
    camera->SetAspect(1.0f);
    const engine::Bounds unit(Vector3(), Vector3(1, 1, 1));
    auto at = [&](const Vector3& p) { return engine::Bounds(p, Vector3(1, 1, 1)); };
    EXPECT_TRUE(camera->Sees(at({0, 0, 5}), 0));
    EXPECT_FALSE(camera->Sees(at({0, 0, -5}), 0));
    // The box's far face is at depth 5.5, where the view is 5.5 wide to each side. Its inner edge
    // at 5.4 - 0.5 = 4.9 is inside, while 6.1 - 0.5 = 5.6 below is not.
    EXPECT_TRUE(camera->Sees(at({5.4f, 0, 5}), 0));  // its near edge is inside
    EXPECT_FALSE(camera->Sees(at({6.1f, 0, 5}), 0));
    // The nearest face is at 1000.5, past the far plane.
    EXPECT_FALSE(camera->Sees(at({0, 0, 1001}), 0));
    // The camera sits inside this box, which still counts as seen although half of it lies behind.
    EXPECT_TRUE(camera->Sees(unit, 0));
}

}  // namespace
