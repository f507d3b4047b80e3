/*
 * Backs the panel's buttons with calls into the scene loader, the ad hub, the rate-me handler, the
 * clock and analytics. Start fills the index field from count and subscribes to the position
 * drop-down, whose choice is only stored in adPosition until ShowAdByPosition uses it. The static
 * count is shared by all panels and so outlives a scene change; TestAnalytics raises it,
 * LevelIndexChange overwrites it, and the analytics hits carry it.
 */
#include "sdk/demo/SDKDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Parse.h"
#include "engine/time/Time.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/demo/SceneLoading.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rateme/RatemeLevelHandler.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/time/TimeManager.h"

namespace {
constexpr const char* kCountParameter = "Count:";
}

void SDKDemoScene::Awake() {
    if (!enabled()) return;
    // This is a substring test: "Game" also matches a scene called "Game2", and an empty
    // gameScenName matches every scene.
    if (SceneLoading::GetCurrentSceneName().find(gameScenName) != std::string::npos)
        SDKManager::ShowInterstitialAdWithoutAdPosition(false, "");
}

void SDKDemoScene::Start() {
    engine::Debug::Log("SDKDemoScene -> Start ");
    // Starting from the dot's own position keeps it still until the first press; otherwise it
    // would drift towards the default vector.
    if (engine::RectTransform* d = dot.Get()) targetPosition = d->position();
    AnalyticsEvent::LogEventHit("Change Scene", kCountParameter, count);
    if (engine::InputField* field = levelIndexInputField.Get())
        field->SetText(std::to_string(count));
    if (DropDownItem* drop = adPositionDownItem.Get()) {
        // Initialised before the listener is added, so filling the drop-down cannot reach
        // OnAdPositionChange.
        drop->Init(adPosition);
        engine::Ref<SDKDemoScene> self(this);
        drop->ValueChangeEvent.AddListener([self](DropDownItem* item) {
            if (SDKDemoScene* me = self.Get()) me->OnAdPositionChange(item);
        });
    }
}

void SDKDemoScene::Update() {
    if (engine::Input::GetMouseButtonDown(0)) targetPosition = engine::Input::mousePosition();
    // The step is scaled by frame time, so speed is in units per second: at 30 and a frame of 1/60
    // s the dot moves at most 0.5 units, and it stops on the target without overshooting.
    if (engine::RectTransform* d = dot.Get())
        d->SetPosition(engine::Vector3::MoveTowards(d->position(), targetPosition,
                                                    speed * engine::Time::deltaTime()));
    if (engine::Text* t = timeScaleText.Get())
        t->SetText(engine::text::ToString(TimeManager::scale()));
}

// Parsing goes into a local, so "12" sets count to 12 while "abc" or a missing field leaves it as
// it was.
void SDKDemoScene::LevelIndexChange() {
    int value = 0;
    if (engine::InputField* field = levelIndexInputField.Get();
        field && engine::text::TryParseInt(field->text(), value))
        count = value;
}

void SDKDemoScene::LoadCoverScene() {
    SceneLoading::LoadLevel(coverSceneName);
}
void SDKDemoScene::LoadGameScene() {
    SceneLoading::LoadLevel(gameScenName);
}
void SDKDemoScene::LoadLevel(const std::string& name) {
    SceneLoading::LoadLevel(name);
}
void SDKDemoScene::Reload() {
    SceneLoading::LoadLevel(SceneLoading::GetCurrentSceneName());
}

void SDKDemoScene::TriggerComplete() {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    if (!rateme) return;
    const engine::InputField* field = levelInputField.Get();
    engine::Ref<SDKDemoScene> self(this);
    // The callback holds a reference that it resolves when called, because the completion may
    // arrive after this panel is gone.
    rateme->CompleteLevel(field ? field->text() : std::string(), [self] {
        if (SDKDemoScene* me = self.Get()) me->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    engine::Debug::Log("Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance()) rateme->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    if (SDKManager* hub = SDKManager::Instance(); hub && hub->appInfos)
        hub->appInfos->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() {
    TimeManager::SetScale(0.0f);
}
void SDKDemoScene::SetTimeScaleNormal() {
    TimeManager::SetScale(1.0f);
}
void SDKDemoScene::QuitGame() {
    engine::Application::Quit();
}

void SDKDemoScene::TestAnalytics() {
    const engine::InputField* field = levelInputField.Get();
    TestAnalytics(field ? field->text() : std::string());
}

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // Raised before the hit is sent, so with count at 5 the event carries 6.
    ++count;
    AnalyticsEvent::LogEventHit(eventString, kCountParameter, count);
}

void SDKDemoScene::DeleteAllPlayerPrefs() {
    // The data is erased before the question appears. "No" only closes the box and brings nothing
    // back; "Yes" quits.
    engine::PlayerPrefs::DeleteAll();
    MessageBox::ShowYesNoDialog(
        "Has Delete all playerprefs data. quit to restart now", "Yes",
        [] { engine::Application::Quit(); }, "No",
        [] {
            if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
        });
}

void SDKDemoScene::OnOfferWallReward(int totalReward) {
    // The amount replaces {0}, so 50 shows as "Offer Wall Reward (50)".
    MessageBox::ShowTip(engine::text::Format("Offer Wall Reward ({0})", totalReward), "OK", [] {
        if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    });
}

void SDKDemoScene::OnAdPositionChange(DropDownItem* item) {
    if (!item) return;
    // Read into a local first, so a value that cannot be read keeps the last good position.
    PromotSystem::InterstitialAdPosition value{};
    if (item->TryGetEnumValue(value)) adPosition = value;
}

void SDKDemoScene::ShowAdByPosition() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(adPosition, false);
}
