// The SDK scene's test panels: the interstitial asked for when the panel is
// made in a game scene (any scene when the name is empty), the counted
// analytics hits, and the message-box answers.

#include "sdk/demo/SDKDemoScene.h"

#include "SdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/demo/MessageBoxDemo.h"
#include "ui/dialogs/MessageBox.h"

namespace sdk_test {
namespace {

// Calls the test panel's button methods directly and reads the result from the log, the store and
// the message box on screen. Each answer to a box may bring up another, so the tests fetch
// MessageBox::Instance() again after a click instead of keeping the old pointer.
// SDKDemoScene::count is static and therefore shared by all panels in the process.
class SDKDemoSceneTest : public SdkFixture {};

TEST_F(SDKDemoSceneTest, AnInterstitialIsAskedForOnlyInTheGameScene) {
    struct Case {
        const char* gameScenName;
        bool asked;
    };
    for (const Case& c : {Case{"", true}, Case{"no such scene", false}}) {
        SCOPED_TRACE(c.gameScenName);
        // Without this the line logged for the empty name would still be found in the second case,
        // which expects none.
        log().Clear();
        engine::GameObject* go = engine::GameObject::Create("Demo");
        // The scene name is set while the object is off, because the interstitial is asked for as
        // soon as the panel becomes active.
        go->SetActive(false);
        go->AddComponent<SDKDemoScene>()->gameScenName = c.gameScenName;
        go->SetActive(true);
        EXPECT_EQ(log().Contains("ShowInterstitialAdByCheckAllAdTypes:"), c.asked);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(SDKDemoSceneTest, TestHitsCountAndTheIndexFieldSetsTheCount) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<SDKDemoScene>();
    auto* field = engine::GameObject::Create("Index")->AddComponent<engine::InputField>();
    demo->levelIndexInputField = engine::Ref<engine::InputField>(field);
    // The first step starts the panel, which writes the current count, 0, into the field.
    Step();
    EXPECT_EQ(field->text(), "0");
    EXPECT_TRUE(log().Contains("SDKDemoScene -> Start "));
    demo->TestAnalytics("demo hit");
    demo->TestAnalytics("demo hit");
    EXPECT_EQ(SDKDemoScene::count, 2);
    field->SetText("7");
    // Reads the field and replaces the count, so 2 becomes 7 rather than 9.
    demo->LevelIndexChange();
    EXPECT_EQ(SDKDemoScene::count, 7);
    field->SetText("seven");
    demo->LevelIndexChange();
    EXPECT_EQ(SDKDemoScene::count, 7) << "a text that is no number is ignored";
}

TEST_F(SDKDemoSceneTest, MessageBoxAnswersShowTheirOwnTip) {
    auto* demo = engine::GameObject::Create("Boxes")->AddComponent<MessageBoxDemo>();
    demo->ShowYesNo();
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageText()->text(), "Do you want to have a test!");
    // The box tells its answers apart by the button passed in, so the test hands back the box's
    // own No button.
    box->OnButtonClick(engine::Ref<engine::Button>(box->NoButton()));
    Step();
    ASSERT_NE(MessageBox::Instance(), nullptr);
    EXPECT_EQ(MessageBox::Instance()->MessageText()->text(), "You click No");
}

// The store clear empties the store and offers to quit; "No" keeps the
// run. The offer wall's reward is told in a tip.
TEST_F(SDKDemoSceneTest, ClearingTheStoreAndTheOfferWallRewardAsk) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<SDKDemoScene>();
    Step();
    // Written after the panel has started, so its absence below is due to the clear.
    engine::PlayerPrefs::SetInt("UserData_money", 500);
    demo->DeleteAllPlayerPrefs();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserData_money"));
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MessageText()->text(), "Has Delete all playerprefs data. quit to restart now");
    box->OnButtonClick(engine::Ref<engine::Button>(box->NoButton()));
    Step();
    EXPECT_FALSE(engine::Application::quitRequested());

    // The No above left the quit flag unset, so the flag checked after this second round can only
    // come from Yes.
    demo->DeleteAllPlayerPrefs();
    box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    box->OnButtonClick(engine::Ref<engine::Button>(box->YesButton()));
    EXPECT_TRUE(engine::Application::quitRequested());

    // The tip is expected at once, with no step between, and carries the amount in brackets.
    demo->OnOfferWallReward(25);
    ASSERT_NE(MessageBox::Instance(), nullptr);
    EXPECT_EQ(MessageBox::Instance()->MessageText()->text(), "Offer Wall Reward (25)");
}

}  // namespace
}  // namespace sdk_test
