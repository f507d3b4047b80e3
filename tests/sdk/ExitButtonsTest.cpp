// The back-key watcher and its exit dialog from the real template, the
// more-games button's looks, the interstitial state button and the
// no-video marker, driven through frames and the scripted back key.

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "sdk/houseads/CheckExitGame.h"
#include "sdk/houseads/ExitGame.h"
#include "sdk/houseads/InterstitialAdStateButton.h"
#include "sdk/houseads/MoreGameButton.h"
#include "sdk/houseads/NoADAvailable.h"
#include "sdk/hub/SDKManager.h"
#include "SdkFixture.h"

namespace sdk_test {
namespace {

using engine::InputEvent;
using engine::KeyCode;

class ExitButtonsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        auto backend = std::make_unique<engine::ScriptedInputBackend>();
        script_ = backend.get();
        engine::InputSystem::Install(world()).SetBackend(std::move(backend));
        SDKManager::Instance();
        Step(0.25f, 44);  // past the analytics hold; the ads have loaded
    }
    CheckExitGame* MakeWatcher(bool withTemplate = true) {
        auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<CheckExitGame>();
        if (withTemplate) watcher->exitGamePrefab = engine::Resources::Load<engine::GameObject>("ExitGame");
        return watcher;
    }
    // One press and release of the back key, then two frames.
    void PressBack() {
        const double now = engine::Time::unscaledTime();
        script_->At(now, InputEvent::KeyEvent(KeyCode::Escape, true));
        script_->At(now, InputEvent::KeyEvent(KeyCode::Escape, false));
        Step(0.1f, 2);
    }
    int Dialogs() {
        int n = 0;
        for (auto* g : engine::Object::FindObjectsOfType<ExitGame>()) n += !g->gameObject()->IsDestroyRequested();
        return n;
    }
    static int Count(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }

    engine::ScriptedInputBackend* script_ = nullptr;
};

TEST_F(ExitButtonsTest, BackKeyOpensOneDialogAndItsButtonsAreCounted) {
    CheckExitGame* watcher = MakeWatcher();
    ASSERT_TRUE(watcher->exitGamePrefab);
    PressBack();
    PressBack();
    EXPECT_EQ(Dialogs(), 1);
    ASSERT_NE(watcher->exitGameInstance(), nullptr);
    EXPECT_EQ(watcher->exitGameInstance()->name(), "ExitGame");
    EXPECT_EQ(Count("exit page display times {0}"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ExitDialog interstitial popup times {0}"), 1)
        << "the interstitial was asked for at the exit position first";

    watcher->exitGameInstance()->GetComponent<ExitGame>()->No();
    Step();
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Count("exit page close tap times {0}"), 1);
    PressBack();
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(Count("exit page display times {0}"), 2);

    watcher->exitGameInstance()->GetComponent<ExitGame>()->ShowMoreGame();
    Step();
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Count("exit page moregames tap times {0}"), 1);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u) << "the publisher page: no promoted game is known";

    PressBack();
    EXPECT_FALSE(engine::Application::quitRequested());
    watcher->exitGameInstance()->GetComponent<ExitGame>()->Yes();
    EXPECT_EQ(Count("exit page exit tap times {0}"), 1);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(ExitButtonsTest, NoDialogWhereTheBackKeyBelongsElsewhere) {
    struct Case {
        const char* scene;
        bool withTemplate;
        int errors;
    } cases[] = {
        {"LoadingScene", true, 0},
        {"Cover", false, 3},
    };
    for (const Case& c : cases) {
        engine::Scene scene = world().CreateScene(c.scene);
        world().SetActiveScene(scene);
        log().Clear();
        CheckExitGame* watcher = MakeWatcher(c.withTemplate);
        PressBack();
        Step();
        EXPECT_EQ(Dialogs(), 0) << c.scene;
        EXPECT_EQ(watcher->exitGameInstance(), nullptr) << c.scene;
        int errors = 0;
        for (const std::string& line : Errors()) errors += line == "Watcher --> Null ExitGame Prefab";
        EXPECT_EQ(errors, c.errors) << "a missing template is reported every frame: " << c.scene;
        engine::Object::Destroy(watcher->gameObject());
        Step();
    }
}

TEST_F(ExitButtonsTest, StateObjectsFollowReadiness) {
    auto* go = engine::GameObject::Create("More");
    engine::GameObject* promoted = engine::GameObject::Create("Promoted");
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    auto* more = go->AddComponent<MoreGameButton>();
    more->promotStateObject = engine::Ref<engine::GameObject>(promoted);
    more->unPromotStateObject = engine::Ref<engine::GameObject>(plain);
    Step();
    EXPECT_FALSE(promoted->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(more->currentPromotFlag) << "no promoted games are known";

    auto* state = engine::GameObject::Create("State")->AddComponent<InterstitialAdStateButton>();
    engine::GameObject* ready = engine::GameObject::Create("Ready");
    engine::GameObject* none = engine::GameObject::Create("None");
    state->availableStateItems = {engine::Ref<engine::GameObject>(ready)};
    state->noAvailableStateItems = {engine::Ref<engine::GameObject>(none)};
    state->autoDetectAdStateAndChangeType = false;
    state->adType = SDKManager::InterstitialAdsType::InterstitialAd;
    Step();
    const bool cash = SDKManager::Instance()->IsInterstitialAdReady();
    EXPECT_EQ(ready->activeSelf(), cash);
    EXPECT_EQ(none->activeSelf(), !cash);
    state->adType = static_cast<SDKManager::InterstitialAdsType>(7);
    Step();
    EXPECT_FALSE(ready->activeSelf()) << "an unknown kind is never ready";
    EXPECT_TRUE(none->activeSelf());

    auto* marker = engine::GameObject::Create("NoVideo")->AddComponent<NoADAvailable>();
    Step();
    EXPECT_EQ(marker->transform()->localScale().x, SDKManager::Instance()->IsRewardAdReady() ? 0.0f : 1.0f);
    ASSERT_TRUE(SDKManager::Instance()->IsRewardAdReady());
    SDKManager::Instance()->WatchRewardAd(nullptr);
    Step();
    EXPECT_EQ(marker->transform()->localScale().x, SDKManager::Instance()->IsRewardAdReady() ? 0.0f : 1.0f);
}

}  // namespace
}  // namespace sdk_test
