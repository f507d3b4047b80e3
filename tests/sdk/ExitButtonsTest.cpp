// The back-key watcher and its exit dialog from the real template, the
// more-games button's looks and its icon's attention cycle, the
// interstitial state button and the no-video marker, driven through frames
// and the scripted back key.

#include <memory>
#include <string>

#include "ads/SimulatedAdNetwork.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "sdk/houseads/CheckExitGame.h"
#include "sdk/houseads/ExitGame.h"
#include "sdk/houseads/InterstitialAdStateButton.h"
#include "sdk/houseads/MoreGameAnimation.h"
#include "sdk/houseads/MoreGameButton.h"
#include "sdk/houseads/NoADAvailable.h"
#include "sdk/hub/SDKManager.h"
#include "SdkFixture.h"
#include "ui/tween/UiAnimation.h"
#include "ui/tween/UITween.h"

namespace sdk_test {
namespace {

using engine::InputEvent;
using engine::KeyCode;

// Fixture with the input system reading from a script and the ad hub already up. A test builds its
// component in code, sets the public fields, advances frames with Step, and reads the outcome from
// active flags, scales, PlayerPrefs counters and the Application record. Since SetUp has already
// spent 11 s of frames, times inside a test are measured from a later start, not from zero.
class ExitButtonsTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        auto backend = std::make_unique<engine::ScriptedInputBackend>();
        // The raw pointer has to be taken before the move on the next line. From then on the input
        // system owns the backend and script_ only borrows it.
        script_ = backend.get();
        engine::InputSystem::Install(world()).SetBackend(std::move(backend));
        // The result is dropped on purpose: the call is here so that the hub exists before the
        // frames below run. 44 frames of 0.25 s make 11 s.
        SDKManager::Instance();
        Step(0.25f, 44);  // past the analytics hold; the ads have loaded
    }
    // Without the template exitGamePrefab stays unset, which the watcher logs as an error in each
    // frame. The object name matters too, because that error line starts with it.
    CheckExitGame* MakeWatcher(bool withTemplate = true) {
        auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<CheckExitGame>();
        if (withTemplate) watcher->exitGamePrefab = engine::Resources::Load<engine::GameObject>("ExitGame");
        return watcher;
    }
    // One press and release of the back key, then two frames.
    void PressBack() {
        // Both events carry the current unscaled time, so neither lies in the future when the two
        // frames run. They must be scripted before Step, or those frames would see no key.
        const double now = engine::Time::unscaledTime();
        script_->At(now, InputEvent::KeyEvent(KeyCode::Escape, true));
        script_->At(now, InputEvent::KeyEvent(KeyCode::Escape, false));
        Step(0.1f, 2);
    }
    // A dialog already marked for destruction is left out, so 0 means that none is open, even if a
    // closed one can still be found.
    int Dialogs() {
        int n = 0;
        for (auto* g : engine::Object::FindObjectsOfType<ExitGame>()) n += !g->gameObject()->IsDestroyRequested();
        return n;
    }
    // Keys are passed exactly as stored, with the literal {0} in them; nothing is filled in here.
    static int Count(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }
    // ASSERT_NE needs a void function, and on failure it leaves only this helper, not the test
    // that called it. The game added is a default-made entry: its presence counts, not its
    // content. Each call appends another one.
    static void KnowOnePromotedGame() {
        auto* promot = PromotSystem::PromotSystemManagers::Instance();
        ASSERT_NE(promot, nullptr);
        promot->promotFlag->enable_promote_other = true;
        promot->promotGames.push_back(std::make_shared<PromotSystem::PromotResponseGameInfoAndResource>());
    }

    // Borrowed from the input system, which owns it; set in SetUp.
    engine::ScriptedInputBackend* script_ = nullptr;
};

// Opens the dialog three times and leaves it by a different button each time: No, more games, Yes.
// The counters are never reset in between, which is why the second opening expects a display count
// of 2.
TEST_F(ExitButtonsTest, BackKeyOpensOneDialogAndItsButtonsAreCounted) {
    CheckExitGame* watcher = MakeWatcher();
    ASSERT_TRUE(watcher->exitGamePrefab);
    PressBack();
    // The second press arrives while the dialog is open. The display count of 1 below shows that
    // it was ignored, not that a second dialog opened and closed again.
    PressBack();
    EXPECT_EQ(Dialogs(), 1);
    ASSERT_NE(watcher->exitGameInstance(), nullptr);
    EXPECT_EQ(watcher->exitGameInstance()->name(), "ExitGame");
    EXPECT_EQ(Count("exit page display times {0}"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ExitDialog interstitial popup times {0}"), 1)
        << "the interstitial was asked for at the exit position first";

    // Closing must also free the watcher to open again: the next press has to produce a new
    // dialog, and exitGameInstance() must then refer to that one, since the next button call goes
    // through it.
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
    // The size covers the whole test so far, so it also shows that closing with No opened no page.
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u) << "the publisher page: no promoted game is known";

    PressBack();
    // Checked before Yes() so that the quit request below can come from the button alone and not
    // from the third back press. No frame runs after Yes(), so both the count and the request are
    // made inside the call.
    EXPECT_FALSE(engine::Application::quitRequested());
    watcher->exitGameInstance()->GetComponent<ExitGame>()->Yes();
    EXPECT_EQ(Count("exit page exit tap times {0}"), 1);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(ExitButtonsTest, NoDialogWhereTheBackKeyBelongsElsewhere) {
    // The first row has a template but a scene in which the key is left alone, and it expects no
    // error. The second has no template, so its error appears once per frame: two frames in
    // PressBack and one in Step give 3.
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
        // Cleared before the watcher exists, so the errors counted below belong to this row.
        log().Clear();
        CheckExitGame* watcher = MakeWatcher(c.withTemplate);
        PressBack();
        Step();
        EXPECT_EQ(Dialogs(), 0) << c.scene;
        EXPECT_EQ(watcher->exitGameInstance(), nullptr) << c.scene;
        int errors = 0;
        for (const std::string& line : Errors()) errors += line == "Watcher --> Null ExitGame Prefab";
        EXPECT_EQ(errors, c.errors) << "a missing template is reported every frame: " << c.scene;
        // The watcher must be gone before the next row. One left over holds a template and could
        // answer the next back press with a dialog of its own.
        engine::Object::Destroy(watcher->gameObject());
        Step();
    }
}

// Checks three components in turn, each of which mirrors a readiness state on every frame: the
// more-games button and the interstitial button switch objects on and off, the no-video marker
// changes its scale.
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
    // With auto-detection off the button judges the kind in adType, so the unknown kind set
    // further down is really the one it looks at.
    state->autoDetectAdStateAndChangeType = false;
    state->adType = SDKManager::InterstitialAdsType::InterstitialAd;
    Step();
    // The expected value is read from the hub after the frame instead of being fixed, so the check
    // is that the two objects are opposites and agree with the hub.
    const bool cash = SDKManager::Instance()->IsInterstitialAdReady();
    EXPECT_EQ(ready->activeSelf(), cash);
    EXPECT_EQ(none->activeSelf(), !cash);
    // 7 has no name in the enum; the cast stands for a stored value that the code does not know.
    // It must end as not ready, not keep the state of the frame before.
    state->adType = static_cast<SDKManager::InterstitialAdsType>(7);
    Step();
    EXPECT_FALSE(ready->activeSelf()) << "an unknown kind is never ready";
    EXPECT_TRUE(none->activeSelf());

    auto* marker = engine::GameObject::Create("NoVideo")->AddComponent<NoADAvailable>();
    Step();
    // The marker shows its state by scale, not by its active flag: 0 when a reward ad can be
    // shown, 1 when none can.
    EXPECT_EQ(marker->transform()->localScale().x, SDKManager::Instance()->IsRewardAdReady() ? 0.0f : 1.0f);
    // Guarantees that the check above covered the hidden marker and that the hub has a video to
    // show on the next line.
    ASSERT_TRUE(SDKManager::Instance()->IsRewardAdReady());
    SDKManager::Instance()->WatchRewardAd(nullptr);
    Step();
    EXPECT_EQ(marker->transform()->localScale().x, SDKManager::Instance()->IsRewardAdReady() ? 0.0f : 1.0f);
}

// The state button's click shows the interstitial of its kind, or with
// auto-detection (and whenever its own kind cannot show) a ready one.
TEST_F(ExitButtonsTest, StateButtonShowsTheInterstitialOfItsKindOrAReadyOne) {
    using T = SDKManager::InterstitialAdsType;
    // shown is the number of network interstitials that one click adds. No house ad is set up
    // here, so both house rows reach 1 through the network.
    struct Case {
        const char* name;
        T adType;
        bool autoDetect;
        bool interstitialsOn;
        int shown;
    } cases[] = {
        {"its own kind", T::InterstitialAd, false, true, 1},
        {"a house kind with no house ad switches to the network's", T::InterstitialHouseAd, false, true, 1},
        {"auto-detected", T::FullScreenInterstitialHouseAd, true, true, 1},
        {"interstitials switched off", T::InterstitialAd, false, false, 0},
    };
    auto* network = ads::SimulatedAdNetwork::Get();
    SDKManager* hub = SDKManager::Instance();
    for (const Case& c : cases) {
        // 40 frames of 0.25 s give each row 10 s.
        Step(0.25f, 40);  // any earlier ad has closed and the next has loaded
        // Without this, the 0 expected in the last row could come from an empty network instead of
        // the switched-off hub.
        ASSERT_TRUE(network->IsInterstitialReady()) << c.name;
        hub->isAdmobInterstitialOpen = c.interstitialsOn;
        auto* button = engine::GameObject::Create("State")->AddComponent<InterstitialAdStateButton>();
        button->adType = c.adType;
        button->autoDetectAdStateAndChangeType = c.autoDetect;
        Step();
        // The network's count runs on over the rows, so only the difference made by this click is
        // compared.
        const int before = network->interstitialsShown();
        button->ShowInterstitialAds();
        Step();
        EXPECT_EQ(network->interstitialsShown() - before, c.shown) << c.name;
        engine::Object::Destroy(button->gameObject());
    }
}

// The tabbed window's button shows its promoted look as soon as one game is
// known; the full-screen list's button only once that list is ready.
TEST_F(ExitButtonsTest, MoreGamesButtonLooksFollowTheirList) {
    // Must come before the first frame, as the tabbed button is expected to show its promoted look
    // right after it.
    KnowOnePromotedGame();
    // The order of the buttons vector is relied on below: index 0 is the tabbed window's button,
    // index 1 the full-screen list's.
    struct Button {
        MoreGameButton* button;
        engine::GameObject* promoted;
    };
    std::vector<Button> buttons;
    for (MoreGameDialogType type : {MoreGameDialogType::TapSperatorMoreGame, MoreGameDialogType::SplashMoreGameList}) {
        auto* more = engine::GameObject::Create("More")->AddComponent<MoreGameButton>();
        more->dialogType = type;
        engine::GameObject* promoted = engine::GameObject::Create("Promoted");
        more->promotStateObject = engine::Ref<engine::GameObject>(promoted);
        buttons.push_back({more, promoted});
    }
    Step(0.05f);
    EXPECT_TRUE(buttons[0].promoted->activeSelf()) << "the tabbed window knows one game";
    EXPECT_FALSE(buttons[1].promoted->activeSelf()) << "the list still waits its start-up time";
    // 60 frames of 0.05 s add 3 s. This sets an upper bound on the list's wait and does not pin
    // its exact length.
    Step(0.05f, 60);
    EXPECT_TRUE(buttons[1].promoted->activeSelf()) << "the list is ready";
}

// The more-games icon waits its interval of unscaled time, plays one
// attention cycle (one pass of a non-looping animation, else 0.5 s), shakes,
// and waits again; an icon under an inactive parent still keeps time.
TEST_F(ExitButtonsTest, MoreGamesIconPlaysItsCycleAtItsInterval) {
    KnowOnePromotedGame();
    auto* list = PromotSystem::PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    // Stops as soon as the list is ready and gives up after 100 frames, 5 s; the assertion after
    // it then reports the failure.
    for (int i = 0; i < 100 && !list->readyToShow(); ++i) Step(0.05f);  // past the list's start-up wait
    ASSERT_TRUE(list->readyToShow());
    // Declared before the sprites, so it is destroyed after them: they are made from its raw
    // pointer, and the animations below hold raw pointers to the sprites.
    auto texture = engine::Texture2D::CreateSolid("white", 8, 8);
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(engine::Sprite::Create(texture.get(), engine::Rect(0, 0, 8, 8)));
    // The icon is never handed this tween, so its cycle must find it by itself; the test sees that
    // in isShow.
    auto* shake = engine::GameObject::Create("Shake")->AddComponent<UITween>();
    shake->tweenName = "yojoShake";
    shake->tweenType = UITween::UITweenType::uiScale;

    // One pass lasts 4 sprites x 0.2 s = 0.8 s. A looping animation has no end to wait for, so the
    // fixed 0.5 s applies, as it does with no animation. The 0.06 tolerance is just over one 0.05
    // s frame. The last row stops the scaled clock, so it can pass only if the icon counts
    // unscaled time.
    struct Case {
        const char* name;
        int loop;  // -1: no animation set
        float timeScale;
        float cycle;
        double tolerance;  // one pass also spends a frame or two of its own
    } cases[] = {
        {"one pass of four 0.2 s frames", 0, 1.0f, 0.8f, 0.25},
        {"a looping animation for half a second", 9999, 1.0f, 0.5f, 0.06},
        {"no animation, with the game clock stopped", -1, 0.0f, 0.5f, 0.06},
    };
    for (const Case& c : cases) {
        engine::GameObject* hidden = engine::GameObject::Create("Hidden");
        engine::GameObject* has = engine::GameObject::Create("Has");
        has->transform()->SetParent(hidden->transform(), false);
        // Switching off the parent leaves the child's own flag alone, so activeSelf() of the child
        // reports what the icon set, whatever the state of the parent.
        hidden->SetActive(false);
        engine::GameObject* no = engine::GameObject::Create("No");
        auto* icon = engine::GameObject::Create("Icon")->AddComponent<MoreGameAnimation>();
        icon->hasObject = engine::Ref<engine::GameObject>(has);
        icon->noObject = engine::Ref<engine::GameObject>(no);
        icon->timeDuration = 1.0f;
        if (c.loop >= 0) {
            engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Yo");
            go->AddComponent<engine::Image>();
            // The object is switched off before the component is added and on again once the
            // fields are filled, so the animation starts with its final settings and not with the
            // defaults.
            go->SetActive(false);
            auto* anim = go->AddComponent<UiAnimation>();
            // Leaves the start of the animation to the icon, whose timing is being measured.
            anim->aotoPlay = false;
            anim->loop = c.loop;
            anim->fSep = 0.2f;
            for (auto& sprite : sprites) anim->lSprites.emplace_back(sprite.get());
            go->SetActive(true);
            icon->yoAnimation = engine::Ref<UiAnimation>(anim);
        }
        engine::Time::SetTimeScale(c.timeScale);
        // The same tween serves all rows. Without the reset, the true left by one row would
        // satisfy the check of the next.
        shake->isShow = false;

        // Times of the switches of isPlaying, over frames of 0.05 s.
        std::vector<double> switches;
        // Last state seen. A time is stored at each change, so even entries of switches are cycle
        // starts and odd ones are ends.
        bool playing = false;
        const double start = engine::Time::unscaledTime();
        // 60 frames are 3 s. The slowest row needs about 0.05 + 0.8 + 1.0 s, plus its tolerances,
        // to reach the third switch.
        for (int frame = 0; frame < 60; ++frame) {
            Step(0.05f);
            if (icon->isPlaying() != playing) {
                playing = icon->isPlaying();
                switches.push_back(engine::Time::unscaledTime() - start);
            }
        }
        EXPECT_TRUE(has->activeSelf()) << c.name << ": the list is ready";
        EXPECT_FALSE(no->activeSelf()) << c.name;
        ASSERT_GE(switches.size(), 3u) << c.name;
        EXPECT_NEAR(switches[0], 0.05, 1e-3) << c.name << ": the first cycle starts at the first frame";
        EXPECT_NEAR(switches[1] - switches[0], c.cycle, c.tolerance) << c.name;
        // The interval runs from the end of one cycle to the start of the next, not from start to
        // start: the first row repeats about every 1.8 s. 0.11 allows two frames of rounding.
        EXPECT_NEAR(switches[2] - switches[1], 1.0, 0.11) << c.name << ": then the interval";
        EXPECT_TRUE(shake->isShow) << c.name << ": each cycle ends with the shake";
        // The clock must run again before the next row, which sets its own scale only after
        // building its objects.
        engine::Time::SetTimeScale(1.0f);
        engine::Object::Destroy(icon->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace sdk_test
