#pragma once
// The full-screen page of the makers' other games, shown at the end of the
// splash and in place of an interstitial. One list lives across scene
// loads, made from the stored template "PromotMoreGamesList". It decides
// when the page may show, how long a caller waits for it (with a time-out
// counted in real time), which server gates apply, and tells each caller
// exactly once how it ended: success when the page was shown and closed,
// failure otherwise.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/time/TimeFreezer.h"

namespace PromotSystem {

class PromotMoreGamesList : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    // The live list, else a copy of the stored template with its page
    // hidden, kept across loads and named "PromotMoreGamesList". Null, with
    // the engine's error logged, when the template is missing.
    static PromotMoreGamesList* Instance();

    bool readyToShow();
    void SetReadyToShow(bool value) { _readyToShow = value; }
    // The list's object and its page are both active.
    bool InShowingPromotMoregameList() const;
    static bool IsInShowing();

    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    void ShowAndCheck(Action showSuccessCallback, Action showFailCallback, bool forceTimeOut,
                      bool checkAllowMoregameInterstitial, bool checkSpalshAd);
    void ShowAndCheckAfterTimeout(Action showSuccessCallback, Action showFailCallback,
                                  bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false,
                     checkAllowMoregameInterstitial, checkSpalshAd);
    }
    void ShowAndCheckRightNow(Action showSuccessCallback, Action showFailCallback,
                              bool checkAllowMoregameInterstitial) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true,
                     checkAllowMoregameInterstitial, false);
    }
    void DisplayGameList();
    void CloseGameList();
    void HideItems();
    void CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition() const;
    // True while the start-up wait still runs; each call spends a frame's
    // unscaled time of it.
    static bool CheckWaitTime();

    // --- settings (from the template) ---
    std::vector<engine::Ref<engine::Text>> gameTitles;
    bool allowEscapeToClose = false;
    bool destroyToClose = true;
    engine::Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;
    engine::Ref<engine::GameObject> rootItem;
    int forceWaitSplashAdDelay = 1;
    float defaultMaxTimeout = 10.0f;
    bool requireResourceReady = false;

    // --- state ---
    static inline bool cachePreReadyToShow = false;
    static inline float minWaitForInit = 2.0f;
    bool _readyToShow = false;
    bool needCheckAllowMoreGameInsterstitial = false;
    bool needCheckAllowSplashAd = false;
    float forceWaitSplashAdDuration = 0.0f;
    float currentMaxTimeout = 0.0f;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0.0f;
    float currentCheckTime = 0.0f;
    bool waitForOtherAction = true;

    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // A gate of the server refuses this show.
    bool Refused() const;
    void SetActiveIfDiffers(engine::GameObject* go, bool active);

    static inline engine::Ref<PromotMoreGamesList> _instance;
    Action _showSuccessCallback;
    Action _showFailCallback;
};

}  // namespace PromotSystem
