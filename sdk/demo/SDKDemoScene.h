#pragma once
// The main test panel of the SDK scene: buttons that load scenes, show
// interstitials by position, drive the rate-me flow, stop and start the
// game clock, send analytics hits and clear the store, and a dot that
// follows the pointer so a frozen frame loop shows at once.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "promotion/net/InterstitialAdPosition.h"
#include "ui/controls/DropDownItem.h"

// The interstitial places by name, for the panel's drop-down.
template <>
struct DropDownEnum<PromotSystem::InterstitialAdPosition> {
    using P = PromotSystem::InterstitialAdPosition;
    static constexpr std::string_view typeName = "InterstitialAdPosition";
    static constexpr std::array<std::pair<P, std::string_view>, 6> entries{
        {{P::SplashScreen, "SplashScreen"},
         {P::GamePlay, "GamePlay"},
         {P::GamePause, "GamePause"},
         {P::GameComplete, "GameComplete"},
         {P::GameFail, "GameFail"},
         {P::ExitDialog, "ExitDialog"}}};
};

class SDKDemoScene : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> dot;
    float speed = 30.0f;
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vector3 targetPosition;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::InputField> levelIndexInputField;
    engine::Ref<engine::Text> timeScaleText;
    PromotSystem::InterstitialAdPosition adPosition =
        PromotSystem::InterstitialAdPosition::SplashScreen;
    engine::Ref<DropDownItem> adPositionDownItem;

    // Scene changes counted over the run.
    static int count;

    void LevelIndexChange();
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(const std::string& name);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    void TestAnalytics();
    void TestAnalytics(const std::string& eventString);
    void DeleteAllPlayerPrefs();
    void OnOfferWallReward(int totalReward);
    void OnAdPositionChange(DropDownItem* item);
    void ShowAdByPosition();

    void Awake() override;
    void Start() override;
    void Update() override;
};
