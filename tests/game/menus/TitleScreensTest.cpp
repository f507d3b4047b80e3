// The title scene's settings panel, the coin display, the tree sweep and
// the menus' music.

#include "audiomanager/AudioManager.h"
#include "audiomanager/AudioManagerTypes.h"
#include "audiomanager/PlaylistController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/menus/Cover.h"
#include "game/menus/Dontde.h"
#include "game/shell/Main.h"
#include "../flow/FlowFixture.h"

namespace flow_test {
namespace {

class TitleScreensTest : public FlowFixture {
protected:
    // Gives null when no Cover is in the scene, which the caller asserts against before using it.
    Cover* TheCover() {
        auto found = engine::Object::FindObjectsOfType<Cover>();
        return found.empty() ? nullptr : found.front();
    }
    // The panel is hidden by its scale and not by deactivation, so it can still be found by name
    // while closed. A scale of 0 means closed and 1 means fully open.
    float PanelScale() { return engine::GameObject::Find("SettingPanel")->transform()->localScale().x; }
};

TEST_F(TitleScreensTest, SettingsOpenCloseAndOpenAgain) {
    StartIn("Cover");
    Cover* cover = TheCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(Main::Sington(), nullptr);
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    cover->OnSetting();
    // The scale changes over time, so the test runs half a second before comparing it with an
    // exact end value.
    Run(0.5f);
    EXPECT_TRUE(cover->isSettingOpen());
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    cover->OnCloseSetting();
    Run(0.5f);
    EXPECT_FALSE(cover->isSettingOpen());
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    // Opening a second time shows that closing left no state behind that would block the panel.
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
    // The text is not expected to change at once; the display gets 0.6 s to pick up the new
    // amount.
    Run(0.6f);
    EXPECT_EQ(engine::GameObject::Find("CoinText")->GetComponent<engine::Text>()->text(), "12345");
}

TEST_F(TitleScreensTest, TheTreeSweepTakesActiveTreesOnly) {
    StartIn("Cover");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Tree");
    // This object shares the swept name, so its inactive state is the one thing that can spare it.
    engine::GameObject* hidden = engine::GameObject::Create("Tree");
    hidden->SetActive(false);
    auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<Dontde>();
    Step();
    keeper->sas();
    EXPECT_EQ(engine::GameObject::Find("Tree"), nullptr);
    // Find cannot answer here, since it passes over inactive objects. The reference tests as false
    // once its object is destroyed, so it can show that the tree survived.
    engine::Ref<engine::GameObject> stillThere(hidden);
    EXPECT_TRUE(stillThere) << "an inactive tree is not found, so it stays";
    engine::SceneManager::LoadScene("Help");
    Step(kDt, 2);
    EXPECT_TRUE(engine::Ref<Dontde>(keeper)) << "kept across the load";
}

// Every menu names the title playlist: it starts on the title, plays on
// (not from its start) through the other menus, and comes back after a
// level's own music.
TEST_F(TitleScreensTest, TheMenusPlayTheTitleMusicOnAcrossScenes) {
    using audiomanager::AudioManager;
    // A missing controller and a silent one both give "(none)", so the comparison fails with a
    // readable value and no null pointer is followed.
    auto playing = [] {
        audiomanager::PlaylistController* c = AudioManager::playlistController();
        return c && c->isPlaying() ? c->currentPlaylistName() : std::string("(none)");
    };
    // The value -1 lies below any real song position, so a missing source fails the later check
    // that the position has grown.
    auto position = [] {
        audiomanager::PlaylistController* c = AudioManager::playlistController();
        return c && c->source() ? c->source()->time() : -1.0f;
    };
    audiomanager::Install(world());  // as the game's runtime does
    StartIn("Cover");
    Run(0.3f);
    ASSERT_EQ(playing(), "Cover");
    float last = position();
    for (const char* scene : {"SceneSelect", "Garage", "LevelSelect", "Shop"}) {
        engine::SceneManager::LoadScene(scene);
        Run(0.3f);
        ASSERT_EQ(Active(), scene);
        EXPECT_EQ(playing(), "Cover") << scene;
        EXPECT_GT(position(), last) << scene << ": the song went on, it did not start again";
        // Updating the position after each scene compares every load with the moment just before
        // it, and not with the start on the title.
        last = position();
    }
    // With another list playing, the menu has to switch back; going on is right only when its own
    // list is already current.
    AudioManager::StartPlaylist("InGame");
    engine::SceneManager::LoadScene("LevelSelect");
    Run(0.3f);
    EXPECT_EQ(playing(), "Cover");
}

}  // namespace
}  // namespace flow_test
