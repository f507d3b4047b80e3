// Orientation of promotion windows: the canvas following the screen's
// direction, the temporary orientation and the hand-over to auto-rotation,
// the restore of the start-up configuration, and the refusals a device or
// a missing scaler make.

#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/orientation/PromotOrientationManager.h"
#include "support/SystemFixture.h"

namespace {

using namespace PromotSystem;
using O = engine::ScreenOrientation;
using D = engine::DeviceOrientation;
using engine::Screen;

class OrientationTest : public testing_support::SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        Screen::SetAutorotateToPortrait(false);
        Screen::SetAutorotateToPortraitUpsideDown(false);
        Screen::SetAutorotateToLandscapeLeft(false);
        Screen::SetAutorotateToLandscapeRight(false);
        Screen::SetOrientation(O::Portrait);
        Screen::SetDeviceOrientation(D::Portrait);
    }
    static ScreenOrientationConfig Config(O o, bool right, bool left, bool portrait, bool upside) {
        ScreenOrientationConfig c;
        c.orientation = o;
        c.autorotateToLandscapeRight = right;
        c.autorotateToLandscapeLeft = left;
        c.autorotateToPortrait = portrait;
        c.autorotateToPortraitUpsideDown = upside;
        return c;
    }
};

TEST_F(OrientationTest, TheCanvasFollowsTheScreenDirection) {
    engine::GameObject* window = engine::GameObject::Create<engine::RectTransform>("window");
    auto* scaler = window->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    engine::GameObject* portraitOnly = engine::GameObject::Create("portraitOnly");
    engine::GameObject* landscapeOnly = engine::GameObject::Create("landscapeOnly");
    window->SetActive(false);
    auto* canvas = window->AddComponent<PromotCanvasOrientation>();
    canvas->portraitStateItems.emplace_back(portraitOnly);
    canvas->landscapeStateItems.emplace_back(landscapeOnly);
    int changes = 0;
    canvas->_canvasOrientationChangeEvent.AddListener([&] { ++changes; });
    window->SetActive(true);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(720, 1280));
    EXPECT_TRUE(portraitOnly->activeSelf());
    EXPECT_FALSE(landscapeOnly->activeSelf());
    EXPECT_EQ(changes, 0);
    Step();
    EXPECT_EQ(changes, 1) << "raised at the end of the frame";

    Screen::SetOrientation(O::LandscapeRight);
    Step(0.1f, 5);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(720, 1280)) << "left alone during the delay";
    Step(0.1f, 6);
    Step();
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1280, 720));
    EXPECT_FALSE(portraitOnly->activeSelf());
    EXPECT_TRUE(landscapeOnly->activeSelf());
    EXPECT_EQ(changes, 2);
}

TEST_F(OrientationTest, WithoutAScalerTheStateObjectsFollowTheScreen) {
    engine::GameObject* window = engine::GameObject::Create("window");
    engine::GameObject* landscapeOnly = engine::GameObject::Create("landscapeOnly");
    auto* canvas = window->AddComponent<PromotCanvasOrientation>();
    canvas->landscapeStateItems.emplace_back(landscapeOnly);
    Screen::SetOrientation(O::LandscapeLeft);
    Step(0.1f, 15);
    EXPECT_TRUE(landscapeOnly->activeSelf());
    EXPECT_EQ(canvas->rootCanvasScaler(), nullptr);
}

TEST_F(OrientationTest, TemporaryOrientationAndHandOverTable) {
    struct Case {
        const char* name;
        ScreenOrientationConfig target;
        O temporary;
        D turnFirst;
        bool handedOverAfterFirst;
        D turnThen;
        O screenAtEnd;
    } cases[] = {
        {"both landscapes from portrait", Config(O::AutoRotation, true, true, false, false), O::LandscapeRight,
         D::LandscapeRight, false, D::LandscapeLeft, O::LandscapeLeft},
        {"only landscape left", Config(O::AutoRotation, false, true, false, false), O::LandscapeLeft, D::LandscapeLeft,
         false, D::Portrait, O::LandscapeLeft},
        {"a fixed landscape left", Config(O::LandscapeLeft, false, false, false, false), O::AutoRotation, D::Portrait,
         true, D::LandscapeRight, O::LandscapeLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetOrientation(O::Portrait);
        Screen::SetDeviceOrientation(D::Portrait);
        PromotOrientationManager* manager = PromotOrientationManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->tempOrientation = O::AutoRotation;
        manager->SetOrientationConfig(c.target);
        if (c.target.orientation == O::AutoRotation) {
            EXPECT_EQ(manager->tempOrientation, c.temporary);
        }
        EXPECT_EQ(Screen::orientation(), c.target.orientation == O::AutoRotation ? c.temporary : c.target.orientation);
        Screen::SetDeviceOrientation(c.turnFirst);
        Step();
        EXPECT_EQ(!manager->needCheckScreenRotation, c.handedOverAfterFirst);
        Screen::SetDeviceOrientation(c.turnThen);
        Step();
        EXPECT_EQ(Screen::orientation(), c.screenAtEnd);
    }
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft()) << "the first case switched auto-rotation on";
}

TEST_F(OrientationTest, AWindowRestoresTheStartUpConfiguration) {
    PromotOrientationManager::Instance();
    engine::GameObject* window = engine::GameObject::Create("window");
    window->SetActive(false);
    auto* canvas = window->AddComponent<PromotCanvasOrientation>();
    canvas->setDeviceOrientation = true;
    canvas->targetScreenOrientation = Config(O::LandscapeLeft, false, false, false, false);
    window->SetActive(true);
    EXPECT_EQ(Screen::orientation(), O::LandscapeLeft);
    window->SetActive(false);
    EXPECT_EQ(Screen::orientation(), O::Portrait);
    // Once the manager is gone, windows do nothing.
    engine::Object::DestroyImmediate(PromotOrientationManager::Instance()->gameObject());
    EXPECT_EQ(PromotOrientationManager::Instance(), nullptr);
    window->SetActive(true);
    EXPECT_EQ(Screen::orientation(), O::Portrait);
}

TEST_F(OrientationTest, StartUpConfigurationsAndDirections) {
    Screen::SetAutorotateToLandscapeLeft(true);
    Screen::SetAutorotateToLandscapeRight(true);
    EXPECT_EQ(ScreenOrientationConfig::GetOrientationConfig().orientation, O::AutoRotation);
    Screen::SetOrientation(O::LandscapeRight);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(O::PortraitUpsideDown), O::Portrait);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(O::LandscapeRight), O::LandscapeLeft);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(O::Portrait), O::LandscapeLeft)
        << "the current screen direction";
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(O::Unknown), O::LandscapeLeft);
}

TEST_F(OrientationTest, ADeviceRefusingUpsideDownIsRemembered) {
    Screen::SetSupportsPortraitUpsideDown(false);
    PromotOrientationManager* manager = PromotOrientationManager::Instance();
    manager->SetOrientationConfig(Config(O::PortraitUpsideDown, false, false, false, false));
    EXPECT_FALSE(manager->allowPortraitUpsideDown);
    manager->SetOrientationConfig(Config(O::AutoRotation, false, false, true, true));
    EXPECT_FALSE(manager->target.autorotateToPortraitUpsideDown);
}

}  // namespace
