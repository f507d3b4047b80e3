/*
 * Two things run side by side here: the logo tweens from PlayLogos and the coroutine LoadRoutine,
 * which Start calls by name after a short delay. They meet at hasFinishLogo, which the end of the
 * logo sequence sets and the coroutine waits for. The next scene is loaded with its activation
 * held, and Release is the one place that lets it go. Control reaches Release through CheckShowAd
 * or through the more-games page callback.
 */
#include "game/flow/SplashScreen.h"

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKManager.h"
#include "tween/Tweening.h"
#include "tween/TransformShortcuts.h"
#include "tween/UiShortcuts.h"
#include "ui/time/TimeManager.h"

using PromotSystem::PromotMoreGamesList;

// A key that was never stored reads as 0, so a fresh install counts as a first launch.
bool SplashScreen::hasStartUpBefore() const {
    return engine::PlayerPrefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1;
}

void SplashScreen::SetHasStartUpBefore(bool value) {
    engine::PlayerPrefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0);
}

void SplashScreen::Start() {
    SDKManager::Instance();
    if (PromotMoreGamesList* list = PromotMoreGamesList::Instance()) list->InitWithCheckTimeout();
    // On a first launch the more-games page is skipped. This must be read before LoadRoutine
    // stores the launch mark.
    if (!hasStartUpBefore()) showPromotMoreGameList = false;
    TimeManager::SetScale(1.0f);
    PlayLogos();
    // With fewer than two logos the load starts after 1 s, otherwise after 0.1 s.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

void SplashScreen::PlayLogos() {
    tween::Tween main = tween::Sequence();
    tween::Tween scales = tween::Sequence();
    engine::Image* templateImage = splashImage.Get();
    const engine::Ref<SplashScreen> self(this);
    for (size_t i = 0; i < splashAnims.size() && templateImage; ++i) {
        const SplashImage& logo = splashAnims[i];
        engine::GameObject* original = templateImage->gameObject();
        engine::GameObject* copy = engine::Object::Instantiate(original, original->transform()->parent(), false);
        copy->SetActive(true);
        copy->transform()->SetLocalScale(original->transform()->localScale());
        copy->transform()->SetLocalPosition(original->transform()->localPosition());
        auto* image = copy->GetComponent<engine::Image>();
        // A logo without a picture is only logged; it still takes its time in the sequence.
        if (!logo.splashSprite)
            engine::Debug::LogError("SplashScreen: logo " + std::to_string(i) + " has no picture");
        image->SetSprite(logo.splashSprite.Get());
        image->SetColor(logo.initColor);
        tween::Tween steps = tween::Sequence();
        steps.Append(tween::ColorTo(image, logo.showColor, logo.showDuration));
        steps.AppendInterval(logo.keepDuration);
        // The last logo is not hidden, so it stays on the screen while the next scene is still
        // loading.
        const bool last = i + 1 == splashAnims.size();
        if (logo.hideDuration > 0.0f && !last) steps.Append(tween::ColorTo(image, logo.hideColor, logo.hideDuration));
        if (logo.useScale) {
            engine::Vector3 start = copy->transform()->localScale();
            scales.Append(tween::Scale(copy->transform(), start * 1.1f,
                                       logo.showDuration + logo.keepDuration + logo.hideDuration));
        }
        main.Append(steps);
    }
    // The callback holds a Ref and checks it, since the component may be gone when the tween
    // completes.
    main.OnComplete([self] {
        if (SplashScreen* s = self.Get()) s->hasFinishLogo = true;
    });
    main.SetTarget(engine::Ref<engine::Object>(this));
    scales.SetTarget(engine::Ref<engine::Object>(this));
}

void SplashScreen::Load_Scene() { StartCoroutine(LoadRoutine()); }

// Having no scene loader counts the same as an unknown scene: both log an error and give the
// fallback.
std::string SplashScreen::Checked(const std::string& scene) const {
    engine::SceneLoader* loader = engine::SceneLoader::Current();
    if (loader && loader->buildList().IndexOf(scene) >= 0) return scene;
    engine::Debug::LogError("SplashScreen: the scene \"" + scene + "\" is not in the build; going on to \"" +
                            kFallbackScene + "\"");
    return kFallbackScene;
}

// Runs in a fixed order: optional preload, choice of the next scene, held load, one retry with the
// fallback, wait for the logos, then the more-games page or CheckShowAd.
engine::Routine SplashScreen::LoadRoutine() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty()) {
        // Progress is polled once a second up to 0.8. The isDone test also ends the wait, so a
        // load that finishes early or stops short cannot hold the splash.
        auto preload = engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive);
        while (preload->progress() < 0.8f && !preload->isDone()) co_await engine::WaitForSeconds{1.0f};
        co_await engine::WaitForSeconds{additionPreloadSceneDelay};
    }
    std::string next;
    // The special first scene is used only when one is set and no earlier launch is stored.
    // Otherwise the choice is index 1 of the build list, its second entry.
    if (firstStartUpScene.empty() || hasStartUpBefore()) {
        engine::SceneLoader* loader = engine::SceneLoader::Current();
        auto name = loader ? loader->buildList().NameAt(1) : std::nullopt;
        if (name) {
            next = Checked(*name);
        } else {
            engine::Debug::LogError(
                std::string("SplashScreen: the build has no scene at index 1; going on to \"") +
                kFallbackScene + "\"");
            next = kFallbackScene;
        }
    } else {
        next = Checked(firstStartUpScene);
        if (showSplashLoadingAd) {
            showSplashLoadingAd = false;
            engine::Debug::Log("diable showSplashLoadingAd while directly enter " + firstStartUpScene);
        }
    }
    async_ = engine::SceneManager::LoadSceneAsync(next);
    // Stored only after the choice above has read the mark; set any earlier, a first launch would
    // look like a later one and skip its own scene.
    SetHasStartUpBefore(true);
    // Activation is held so that the new scene cannot cut off the logos. The wait therefore ends
    // at 0.9 and not at 1.
    async_->allowSceneActivation = false;
    while (async_->progress() < 0.9f && !async_->isDone()) co_await engine::NextFrame{};
    // A listed scene whose file is missing or broken fails its load; releasing
    // a failed load would leave the splash up for ever.
    if (async_->failed() && next != kFallbackScene) {
        engine::Debug::LogError("SplashScreen: the scene \"" + next +
                                "\" could not be loaded; going on to \"" + kFallbackScene + "\"");
        // One retry only: the test above leaves out a failed load of the fallback itself, which
        // would just be asked for again.
        async_ = engine::SceneManager::LoadSceneAsync(kFallbackScene);
        async_->allowSceneActivation = false;
        while (async_->progress() < 0.9f && !async_->isDone()) co_await engine::NextFrame{};
    }
    while (!hasFinishLogo) co_await engine::NextFrame{};
    if (showPromotMoreGameList) {
        const engine::Ref<SplashScreen> self(this);
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        if (list) {
            // From here the two callbacks finish the splash, so the coroutine returns. The first
            // releases the scene itself; the second goes through CheckShowAd, with true to tell
            // the ad call to ignore the more-games list.
            list->ShowAndCheckAfterTimeout(
                [self] {
                    SplashScreen* s = self.Get();
                    if (!s) return;
                    s->Release();
                    AnalyticsEvent::LogEventCount(s->menuAnalyticsName + " house-ad page popup times {0}");
                    engine::Debug::Log(engine::text::Format(
                        "SplashScreen.CheckShowAd  show moregames success  -> Time:({0})",
                        engine::Time::realtimeSinceStartup()));
                },
                [self] {
                    if (SplashScreen* s = self.Get()) s->CheckShowAd(true);
                },
                true, true);
            co_return;
        }
    }
    CheckShowAd(false);
}

// Does nothing before a load exists, so CheckShowAd can be called by name at any moment.
void SplashScreen::Release() {
    if (async_) async_->allowSceneActivation = true;
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    engine::Debug::Log(engine::text::Format(
        "SplashScreen.CheckShowAd, showSplashLoadingAd:({0}), ignoreMoreGameList:({1}),  -> Time:({2})",
        showSplashLoadingAd, ignoreMoreGameList, engine::Time::realtimeSinceStartup()));
    // The scene is released before the ad is requested, so a missing ad cannot keep the player on
    // the splash.
    Release();
    if (showSplashLoadingAd)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(PromotSystem::InterstitialAdPosition::SplashScreen,
                                                        ignoreMoreGameList);
}
