/*
 * Runs the wait for the more-games page and its showing and closing. InitWithCheckTimeout starts
 * the clock and holds Update back; ShowAndCheck stores the callbacks and gates and lifts the hold.
 * Update then polls until the page is ready or time is up, ending in DisplayGameList or
 * CloseGameList. CloseGameList answers the caller and hides the page, now or after a delay. The
 * start-up wait and the remembered readiness are static, so they carry over from one list to the
 * next.
 */
#include "promotion/views/PromotMoreGamesList.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "promotion/core/PromotSystemManagers.h"
#include "sdk/hub/SDKManager.h"
#include "tween/Tweening.h"

namespace PromotSystem {

void PromotMoreGamesList::ResetStatics() {
    _instance = {};
    cachePreReadyToShow = false;
    minWaitForInit = 2.0f;
}

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    // A list already due for destruction counts as gone, and a new copy is made in its place.
    if (PromotMoreGamesList* live = _instance.Get(); live && !live->gameObject()->IsDestroyRequested())
        return live;
    auto prefab = engine::Resources::Load<engine::GameObject>("PromotMoreGamesList");
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(prefab.Get());
    auto* list = go ? go->GetComponent<PromotMoreGamesList>() : nullptr;
    if (!list) {
        engine::Debug::LogError("PromotMoreGamesList: the template has no PromotMoreGamesList");
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    if (auto* root = list->rootItem.Get()) root->SetActive(false);
    engine::Object::DontDestroyOnLoad(go);
    go->SetName("PromotMoreGamesList");
    // Awake fills the holder only when it is empty, so a copy made while the old list is still on
    // its way out is recorded here.
    _instance = engine::Ref<PromotMoreGamesList>(list);
    return list;
}

void PromotMoreGamesList::Awake() {
    if (!_instance) _instance = engine::Ref<PromotMoreGamesList>(this);
}

void PromotMoreGamesList::Start() {
    for (const auto& title : gameTitles) {
        if (auto* text = title.Get()) text->SetText(engine::Application::productName());
    }
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    const engine::GameObject* root = rootItem.Get();
    return gameObject()->activeSelf() && root && root->activeSelf();
}

bool PromotMoreGamesList::IsInShowing() {
    PromotMoreGamesList* list = _instance.Get();
    return list && list->InShowingPromotMoregameList();
}

bool PromotMoreGamesList::CheckWaitTime() {
    // The test comes before the subtraction, so the call that uses up the wait still returns true:
    // at 0.5 s a frame, 2.0 falls to -0.5 over five true results, and the sixth call returns
    // false.
    if (minWaitForInit >= 0.0f) {
        minWaitForInit -= engine::Time::unscaledDeltaTime();
        return true;
    }
    return false;
}

bool PromotMoreGamesList::readyToShow() {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    if (!hub || !hub->hasLoadPromotGameList()) {
        _readyToShow = false;
        return false;
    }
    // Once ready, the list is not checked again here and no wait is spent; while the wait runs,
    // the check is skipped and the answer stays no.
    if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
    return _readyToShow;
}

void PromotMoreGamesList::CheckGameListReadyToShow() {
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    bool ready = false;
    if (!hub || !hub->hasLoadPromotGameList()) {
        cachePreReadyToShow = false;
    } else {
        // Readiness reached once is remembered for later lists, which then skip the media
        // condition, until a check finds no hub or no game list.
        ready = cachePreReadyToShow || CheckGameResouceReadyCondition();
    }
    _readyToShow = ready;
    if (ready) cachePreReadyToShow = true;
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() const {
    // Media rules need the media queue of the server client; with them asked
    // for and no media to be had, the page is not ready.
    return !requireResourceReady;
}

void PromotMoreGamesList::SetActiveIfDiffers(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    currentMaxTimeout = maxTimeoutDuratio;
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0.0f;
    startCheckTime = engine::Time::realtimeSinceStartup();
    CheckGameListReadyToShow();
    // Keeps Update from showing or closing anything before ShowAndCheck has supplied the callbacks
    // and gates.
    waitForOtherAction = true;
    SetActiveIfDiffers(rootItem.Get(), false);
    // The object stays active during a timed wait because Update does the polling; a time-out of 0
    // or less leaves it inactive.
    SetActiveIfDiffers(gameObject(), inCheckShowTimeoutCondition);
}

bool PromotMoreGamesList::Refused() const {
    // A gate counts only if the current caller asked for it, but a missing hub refuses every show.
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    if (!hub) return true;
    return (needCheckAllowMoreGameInsterstitial && !hub->enableMoreGameInsterstitial()) ||
           (needCheckAllowSplashAd && !hub->CheckAllowInterstitialAd(InterstitialAdPosition::SplashScreen));
}

void PromotMoreGamesList::ShowAndCheck(Action showSuccessCallback, Action showFailCallback,
                                       bool forceTimeOut, bool checkAllowMoregameInterstitial,
                                       bool checkSpalshAd) {
    // Callbacks and gate flags are stored first because Refused and CloseGameList, both used
    // below, read them.
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    needCheckAllowSplashAd = checkSpalshAd;
    needCheckAllowMoreGameInsterstitial = checkAllowMoregameInterstitial;
    PromotSystemManagers* hub = PromotSystemManagers::Instance();
    // With the library off for the run the gates can never open: answer
    // now rather than after the whole time-out.
    if (hub && !hub->serverConfigured() && Refused()) {
        waitForOtherAction = false;
        inCheckShowTimeoutCondition = false;
        CloseGameList();
        return;
    }
    const bool ready = readyToShow();
    waitForOtherAction = false;
    if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
    if (!ready) {
        SetActiveIfDiffers(rootItem.Get(), false);
        // With time left the object stays active, page hidden, and Update goes on polling;
        // otherwise the close below reports failure at once.
        SetActiveIfDiffers(gameObject(), inCheckShowTimeoutCondition);
        if (!inCheckShowTimeoutCondition) CloseGameList();
        return;
    }
    // An inactive object would get no Update, so the page is shown here. An active one leaves it
    // to Update, which also applies the splash ad wait.
    if (!gameObject()->activeSelf()) DisplayGameList();
}

void PromotMoreGamesList::Update() {
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    bool waitDone = true;
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = engine::Time::realtimeSinceStartup();
        // Real time is used, so a frozen time scale can't stretch the wait: started at 5 with a
        // time-out of 10, it ends on the first frame past 15.
        if (_readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout)
            inCheckShowTimeoutCondition = false;
        else
            waitDone = false;
    }
    if (waitDone && !waitForOtherAction) {
        engine::GameObject* root = rootItem.Get();
        const bool hidden = !root || !root->activeSelf();
        if (!_readyToShow) {
            CloseGameList();
        } else if (hidden) {
            if (needCheckAllowSplashAd) {
                SDKManager* sdk = SDKManager::Instance();
                const bool adReady = sdk && (sdk->IsInterstitialHouseAdReady() ||
                                             sdk->IsFullScreenInterstitialHouseAdReady() ||
                                             sdk->IsInterstitialAdReady());
                // A ready ad adds twice the delay and so passes the test below in the same frame:
                // with a delay of 1 it adds 2. Otherwise the delay has to build up in scaled game
                // time.
                if (adReady)
                    forceWaitSplashAdDuration += 2.0f * static_cast<float>(forceWaitSplashAdDelay);
                else
                    forceWaitSplashAdDuration += engine::Time::deltaTime();
            }
            if (!needCheckAllowSplashAd ||
                forceWaitSplashAdDuration >= static_cast<float>(forceWaitSplashAdDelay))
                DisplayGameList();
        }
    }
    if (allowEscapeToClose && IsInShowing() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        CloseGameList();
}

void PromotMoreGamesList::DisplayGameList() {
    // The gates are asked again at the moment of showing, since the hub's answer may have changed
    // during the wait.
    if (Refused()) {
        CloseGameList();
        return;
    }
    _readyToShow = true;
    SetActiveIfDiffers(rootItem.Get(), true);
    SetActiveIfDiffers(gameObject(), true);
}

void PromotMoreGamesList::CloseGameList() {
    // Must be worked out before the gate flags are cleared below, because Refused reads them.
    const bool success = _readyToShow && !Refused();
    Action callback = success ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
    // Both callbacks are dropped before the chosen one runs, so a close made from inside it finds
    // nothing left to call and can't answer twice.
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    inCheckShowTimeoutCondition = false;
    needCheckAllowMoreGameInsterstitial = false;
    needCheckAllowSplashAd = false;
    const engine::Ref<PromotMoreGamesList> self(this);
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(" Close Game List") + (success ? " Success" : " Fail ") +
                                    " Callback Exception : " + e.what());
        } catch (...) {
            engine::Debug::LogError(std::string(" Close Game List") + (success ? " Success" : " Fail ") +
                                    " Callback Exception : unknown");
        }
    }
    // The callback may have destroyed this list; in that case no member may be touched.
    if (!self) return;
    // With the hold back on, Update neither reopens the page during the hide delay nor closes it a
    // second time.
    waitForOtherAction = true;
    if (TimeFreezer* freezer = timeFreezer.Get()) freezer->UnFreezeTime();
    if (_readyToShow && hideItemDelay > 0.0f) {
        // Tied to the list's object, which outlives scene loads, so the
        // scene-change clear leaves the hide in place.
        tween::DelayedCall(hideItemDelay, [self] {
            if (PromotMoreGamesList* list = self.Get()) list->HideItems();
        }).SetTarget(engine::Ref<engine::Object>(gameObject()));
    } else {
        HideItems();
    }
}

void PromotMoreGamesList::HideItems() {
    if (_readyToShow) hideItemDelay = 0.0f;
    SetActiveIfDiffers(rootItem.Get(), false);
    // Only a list that became ready is destroyed; after a failed wait it is just deactivated, so
    // Instance can hand it out for the next try.
    if (destroyToClose && _readyToShow)
        engine::Object::Destroy(gameObject());
    else
        SetActiveIfDiffers(gameObject(), false);
}

}  // namespace PromotSystem
