// The scene panel of the development scenes: a chosen scene loads at once
// without a progress display, and in the background with one, shown no
// earlier than a second after the request; an empty choice loads the first
// scene of the build.

#include "sdk/demo/SceneLoading.h"

#include "SdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace sdk_test {
namespace {

// Builds a SceneLoading panel in code, asks it for scenes and steps the world frame by frame,
// reading the result from the active scene, the log and the progress widgets. MakePanel wires
// those widgets only on request, and this is what separates the plain load from the background
// one. The panel has to outlive the scenes it replaces, because both tests go on using it after a
// load.
class SceneLoadingTest : public SdkFixture {
protected:
    SceneLoading* MakePanel(bool progress) {
        engine::GameObject* go = engine::GameObject::Create("Panel");
        engine::Object::DontDestroyOnLoad(go);
        auto* panel = go->AddComponent<SceneLoading>();
        if (progress) {
            engine::GameObject* root = engine::GameObject::Create("Progress");
            // As a child of the persistent panel the display survives the load too, so root can
            // still be read afterwards.
            root->transform()->SetParent(go->transform());
            panel->loadingProcessInfoRoot = engine::Ref<engine::Transform>(root->transform());
            panel->loadingPercentText =
                engine::Ref<engine::Text>(root->AddComponent<engine::Text>());
            panel->loadingSprite = engine::Ref<engine::Image>(root->AddComponent<engine::Image>());
        }
        Step();
        return panel;
    }
    static std::string Active() {
        return std::string(engine::SceneManager::GetActiveScene().name());
    }
};

TEST_F(SceneLoadingTest, WithoutProgressTheSceneLoadsAtOnce) {
    SceneLoading* panel = MakePanel(false);
    EXPECT_FALSE(panel->asyncFlag());
    panel->LoadScene(std::string("Help"));
    Step();
    EXPECT_EQ(Active(), "Help");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "ApplicationLoadLevel -> name:Help -> isAsync:False-> Time "));
    panel->LoadScene(std::string());
    Step();
    EXPECT_EQ(Active(), "Splash") << "an empty choice loads build index 0";
}

TEST_F(SceneLoadingTest, WithProgressTheSceneWaitsASecondAndThePercentShows) {
    engine::SceneManager::LoadScene("Help");
    Step();
    // The reference turns false once its object is destroyed, which tells the old Help object from
    // the new one of the same name.
    engine::Ref<engine::GameObject> help(engine::GameObject::Find("Help"));
    ASSERT_TRUE(help);
    SceneLoading* panel = MakePanel(true);
    engine::GameObject* root = panel->loadingProcessInfoRoot->gameObject();
    EXPECT_FALSE(root->activeSelf()) << "no load: the display is off";
    panel->Reload();
    // Five steps of 0.1 make 0.5 s, under the one-second hold; the seven further on bring it to
    // 1.2 s.
    Step(0.1f, 5);
    EXPECT_TRUE(help) << "held back for a second";
    EXPECT_TRUE(root->activeSelf());
    // A held load stops at 0.9, shown as 90.00% in the text and as the same fraction of the
    // sprite.
    EXPECT_EQ(panel->loadingPercentText->text(), "90.00%");
    EXPECT_FLOAT_EQ(panel->loadingSprite->fillAmount(), 0.9f);
    Step(0.1f, 7);
    ASSERT_TRUE(panel->loadingAsync());
    EXPECT_TRUE(panel->loadingAsync()->isDone());
    EXPECT_FALSE(help) << "the scene came in again";
    EXPECT_NE(engine::GameObject::Find("Help"), nullptr);
    // One more frame lets the panel see the finished load and clear its display.
    Step();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(panel->loadingPercentText->text(), "");
}

}  // namespace
}  // namespace sdk_test
