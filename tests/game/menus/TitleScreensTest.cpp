// The title scene's settings panel, the coin display, and the tree sweep.

#include "engine/ui/Text.h"
#include "game/menus/Cover.h"
#include "game/menus/Dontde.h"
#include "game/shell/Main.h"
#include "../flow/FlowFixture.h"

namespace flow_test {
namespace {

class TitleScreensTest : public FlowFixture {
protected:
    Cover* TheCover() {
        auto found = engine::Object::FindObjectsOfType<Cover>();
        return found.empty() ? nullptr : found.front();
    }
    float PanelScale() { return engine::GameObject::Find("SettingPanel")->transform()->localScale().x; }
};

TEST_F(TitleScreensTest, SettingsOpenCloseAndOpenAgain) {
    StartIn("Cover");
    Cover* cover = TheCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(Main::Sington(), nullptr);
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    cover->OnSetting();
    Run(0.5f);
    EXPECT_TRUE(cover->isSettingOpen());
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    cover->OnCloseSetting();
    Run(0.5f);
    EXPECT_FALSE(cover->isSettingOpen());
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    cover->OnSetting();
    Run(0.5f);
    EXPECT_TRUE(cover->isSettingOpen());
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    cover->OnSetting();  // the same button closes it too
    Run(0.5f);
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
}

TEST_F(TitleScreensTest, CoinsFollowTheUserRecord) {
    StartIn("SceneSelect");
    Main::Sington()->GetUserData()->set_money(12345);
    Run(0.6f);
    EXPECT_EQ(engine::GameObject::Find("CoinText")->GetComponent<engine::Text>()->text(), "12345");
}

TEST_F(TitleScreensTest, TheTreeSweepTakesActiveTreesOnly) {
    StartIn("Cover");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Tree");
    engine::GameObject* hidden = engine::GameObject::Create("Tree");
    hidden->SetActive(false);
    auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<Dontde>();
    Step();
    keeper->sas();
    EXPECT_EQ(engine::GameObject::Find("Tree"), nullptr);
    engine::Ref<engine::GameObject> stillThere(hidden);
    EXPECT_TRUE(stillThere) << "an inactive tree is not found, so it stays";
    engine::SceneManager::LoadScene("Help");
    Step(kDt, 2);
    EXPECT_TRUE(engine::Ref<Dontde>(keeper)) << "kept across the load";
}

}  // namespace
}  // namespace flow_test
