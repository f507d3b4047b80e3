// The level rule's endings: the fail paths and the fail panel, the win
// panel with its stars, coins, saves and unlock, the pause, and the exits.

#include <climits>
#include <string>

#include "audiomanager/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "game/flow/Loading.h"
#include "game/level/CarParkGameRule.h"
#include "game/level/LevelNames.h"
#include "game/shell/Main.h"
#include "sdk/hub/SDKManager.h"
#include "sdk/rateme/RatemeLevelHandler.h"
#include "tween/Tweening.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/time/TimeManager.h"
#include "ui/tween/UITween.h"

using PromotSystem::InterstitialAdPosition;

namespace {

// With two cups the win panel comes after 1.0 + 0.3 * 2 = 1.6 seconds, and the rating prompt half
// a second later.
constexpr float kStarPanelDelay = 1.0f;
constexpr float kPerStarDelay = 0.3f;
constexpr float kStarSoundDelay = 1.0f;
constexpr float kStarSoundGap = 0.5f;
constexpr float kRatemeAfterPanel = 0.5f;
constexpr const char* kLoadingScene = "Loading";

// Null when there is no Main; callers test the result before reading or paying.
std::shared_ptr<GDEUserDataData> User() {
    Main* main = Main::Sington();
    return main ? main->GetUserData() : nullptr;
}

// Without user data this gives 0, which then appears as the level number in the logs.
int32_t NowLevel() {
    auto user = User();
    return user ? user->nowlevel() : 0;
}

void Leave(const std::string& target) {
    Loading::LoadScene(target, kLoadingScene);
}

}  // namespace

// --- fail ---------------------------------------------------------------

void CarParkGameRule::NoteFailReason(const char* reason) {
    // The first fail is the one the player sees.
    if (failReason_.empty()) failReason_ = reason;
}

// The call holds a Ref instead of a bare pointer, so if the rule is gone when the delay ends, the
// lambda finds nothing and returns. Each call is also listed in pendingFails_, because only those
// made with gameFailId can be found by the tween id.
void CarParkGameRule::ScheduleFail(float delay, bool gameFailId) {
    engine::Ref<CarParkGameRule> self(this);
    tween::Tween call = tween::DelayedCall(delay, [self] {
        if (CarParkGameRule* rule = self.Get()) rule->ShowFail();
    });
    call.SetTarget(self.GetHandle());
    if (gameFailId) call.SetId(level_names::GameFailTweenId);
    // Ended calls stay listed until the finish clears them; a level holds
    // a handful at most.
    pendingFails_.push_back(call);
}

// Three kinds of pending fail have to go: calls carrying the shared id, calls known only by their
// stored handle, and the ShowOutSideOver that was invoked by name and has not yet scheduled
// anything. The IsActive test skips handles that already ran or were just killed by id.
void CarParkGameRule::CancelPendingFails() {
    tween::Kill(tween::TweenId(level_names::GameFailTweenId));
    for (tween::Tween& call : pendingFails_)
        if (call.IsActive()) call.Kill();
    pendingFails_.clear();
    CancelInvoke("ShowOutSideOver");
}

void CarParkGameRule::ShowOutSideOver() {
    if (finished_) return;
    // Half speed lasts through the delay until ShowFail stops the clock. The delay runs on
    // unscaled time, so it still takes two real seconds.
    TimeManager::SetScale(0.5f);
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->ShowInfo(level_names::CrashedInfo);
    audiomanager::AudioManager::PlaySound(level_names::TimeOutSound);
    ScheduleFail(kFailDelay, false);
}

void CarParkGameRule::ShowGoodLoseOver() {
    // Goods still on board mean the cargo is not lost, so the count is tested again here when the
    // call lands.
    if (finished_ || nowGoods != 0) return;
    isFail = true;
    NoteFailReason(level_names::ReasonGoodsLost);
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->ShowInfo(level_names::GoodsLostInfo);
    audiomanager::AudioManager::PlaySound(level_names::TimeOutSound);
    ScheduleFail(kFailDelay, false);
}

void CarParkGameRule::ShowFail() {
    // A fail that was pending when the finish came never lands.
    if (finished_) return;
    // Several scheduled calls may land one after another. This flag keeps the outcome line to one,
    // and the HUD has its own guard against opening the panel twice.
    if (!failShown_) {
        failShown_ = true;
        // The reason must be filled in before OpenFail below, which reads it from the rule.
        if (failReason_.empty()) failReason_ = level_names::ReasonOutOfTime;
        engine::Debug::Log("Level " + std::to_string(NowLevel()) + " failed: " + failReason_);
    }
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameFail, false);
    audiomanager::AudioManager::StopAllPlaylists();
    audiomanager::AudioManager::PlaySound(level_names::FailSound);
    TimeManager::SetScale(0.0f);
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->OpenFail();
}

// --- win ----------------------------------------------------------------

void CarParkGameRule::WinFigures(int timeBonusFactor) {
    // Only displays figures; the money is credited elsewhere. With exmoney 50, nowStar 3 and
    // factor 2, the panel shows "x3" and "x100" with a time bonus of 300.
    CarParkUICtrl* hud = uiCtrl.Get();
    auto data = levelData();
    if (!hud || !data) return;
    const int32_t exmoney = data->exmoney() * timeBonusFactor;
    hud->SetWinInfo(bonue, exmoney * nowStar, "x" + std::to_string(getnewstart),
                    "x" + std::to_string(data->money()), "x" + std::to_string(nowStar),
                    "x" + std::to_string(exmoney));
}

void CarParkGameRule::ShowWinUI() {
    // The steps below pay coins and raise the cup record, so a second call must stop here or the
    // level would pay twice.
    if (isWin) {
        engine::Debug::LogError("ingore multi showwinui " +
                                engine::text::ToString(engine::Time::realtimeSinceStartup()));
        return;
    }
    isWin = true;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GameComplete, false);
    level = NowLevel();
    TimeManager::SetScale(0.0f);
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->OpenWin();
    // Everything that appears step by step is hidden first; the loop and the delayed call below
    // bring back the earned stars and the panel.
    for (const char* name :
         {level_names::WinOver, level_names::WinOverButtons, "Star1", "Star2", "Star3"})
        UITween::SetTweenHide(name);

    auto data = levelData();
    int stars = 0;
    // Each comparison adds 0 or 1. With limits of 60, 40 and 20 seconds for g3st, g2st and g1st,
    // 45 seconds left gives 0 + 1 + 1 = 2 cups. A time exactly on a limit does not earn that cup.
    if (data) stars = (time > data->g3st()) + (time > data->g2st()) + (time > data->g1st());
    const float panelDelay = kStarPanelDelay + kPerStarDelay * static_cast<float>(stars);
    engine::Ref<CarParkGameRule> self(this);
    for (int i = 1; i <= stars; ++i) {
        UITween::ShowTween(level_names::StarPrefix + std::to_string(i));
        // The clock is frozen here, so the sound waits on unscaled time
        // rather than on the sound's own (scaled) start delay.
        const std::string sound = level_names::StarSoundPrefix + std::to_string(i);
        // The sounds follow at 1.0, 1.5 and 2.0 seconds for the first, second and third star.
        tween::DelayedCall(kStarSoundDelay + kStarSoundGap * static_cast<float>(i - 1), [sound] {
            audiomanager::AudioManager::PlaySound(sound, 1.0f, 1.0f);
        }).SetTarget(self.GetHandle());
    }
    // Only cups beyond the stored best are paid. With a best of 1, a result of 3 and money 100,
    // getnewstart is 2 and bonue is 200. The difference must be taken before the record is raised,
    // and an equal or worse result leaves both figures as they were.
    if (data && data->nowStars() < stars) {
        getnewstart = stars - data->nowStars();
        bonue = data->money() * getnewstart;
        data->set_nowStars(stars);
    }
    if (Main* main = Main::Sington()) main->SetNextLevelUnlock();
    WinFigures(1);
    const int32_t exmoney = data ? data->exmoney() : 0;
    // nowStar is a separate count from the cups worked out above. It is multiplied by exmoney and
    // paid on every win, whether or not the cup record improved.
    if (auto user = User()) user->set_money(user->money() + bonue + nowStar * exmoney);
    engine::Debug::Log("Level " + std::to_string(level) + " won: " + std::to_string(stars) +
                       " cups");

    tween::DelayedCall(panelDelay, [] {
        UITween::ShowTween(level_names::WinOver);
    }).SetTarget(self.GetHandle());
    // Holds just the nowStar part of the payment, which the reward video pays a second time. With
    // nowStar 3 and exmoney 50, 150 is credited now and 150 after the video, matching the 300
    // shown with factor 2.
    bonusReward = nowStar * exmoney;
    UITween* rateTween = nullptr;
    if (engine::GameObject* group = rateUsOverButton.Get())
        rateTween = group->GetComponent<UITween>();
    // The rating group stays hidden until the handler calls back. The callback keeps a Ref, since
    // the group may be gone by then.
    if (rateTween) rateTween->HideAllThisName();
    engine::Ref<UITween> rateRef(rateTween);
    const std::string levelText = std::to_string(level);
    tween::DelayedCall(panelDelay + kRatemeAfterPanel, [levelText, rateRef] {
        if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
            rateme->CompleteLevel(levelText, [rateRef] {
                if (UITween* t = rateRef.Get()) t->ShowAllThisName();
            });
    }).SetTarget(self.GetHandle());
}

void CarParkGameRule::GetVideoRew(int32_t count) {
    if (auto user = User()) user->set_money(user->money() + count);
    audiomanager::AudioManager::PlaySound(level_names::BuySound);
}

void CarParkGameRule::SuccessGetAdditionRewoard(engine::Object* rewardButton) {
    // The button goes first, so it cannot be pressed for a second payment.
    if (auto* go = dynamic_cast<engine::GameObject*>(rewardButton)) go->SetActive(false);
    GetVideoRew(bonusReward);
    WinFigures(2);
    audiomanager::AudioManager::PlaySound(level_names::BuySound);
}

void CarParkGameRule::AddLevelId() {
    // A random number stands in for the level id, so repeated calls rarely hand over the same one.
    const std::string id = std::to_string(engine::Random::Range(INT_MIN, INT_MAX));
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
        rateme->CompleteLevel(id, [] { MessageBox::ShowTip("Show Button", "OK"); });
}

// --- pause and exits ---------------------------------------------------

void CarParkGameRule::ShowPause() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePause, false);
    TimeManager::SetScale(0.0f);
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->OpenPause();
}

void CarParkGameRule::HidePause() {
    // Undoes the zero scale set by ShowPause before the panel starts to close.
    TimeManager::SetScale(1.0f);
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->ClosePause();
}

void CarParkGameRule::OnMenu() {
    // The pause, fail and win panels leave the time scale at zero, so it is restored before
    // leaving for another scene.
    TimeManager::SetScale(1.0f);
    Leave("Cover");
}

void CarParkGameRule::OnLevelSelect() {
    TimeManager::SetScale(1.0f);
    Leave("Garage");
}

void CarParkGameRule::OnReset() {
    TimeManager::SetScale(1.0f);
    // Loads the active scene again by its own name, so the same code serves whichever scene the
    // level runs in.
    Leave(engine::SceneManager::GetActiveScene().name());
}

void CarParkGameRule::OnNextLevel() {
    Main* main = Main::Sington();
    if (!main || main->IsLastLevel()) {
        Leave("Cover");
        return;
    }
    auto user = main->GetUserData();
    auto next = main->GetNextLevelData();
    // The level number advances only when the next level belongs to the player's current scene.
    // Otherwise, or when either record is absent, nowlevel stays as it is and the player picks a
    // scene.
    if (user && next && next->belongscene() == user->nowScene()) {
        user->set_nowlevel(user->nowlevel() + 1);
        Leave("Garage");
    } else {
        Leave("SceneSelect");
    }
}

void CarParkGameRule::CameraNextChange() {
    vehicle::CarController* car = userCar.Get();
    if (!car || !car->canControl) return;
    ++nowCameraIndex;
    // With three cameras the index runs 0, 1, 2, 0. With an empty list it returns to 0.
    if (nowCameraIndex >= static_cast<int32_t>(cameraList.size())) nowCameraIndex = 0;
}
