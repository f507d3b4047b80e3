/*
 * Runs one level from loading to its win or failure. Start builds the level and the vehicle and
 * holds both the clock and the controls until StartGame; Update then runs the clock, the fuel
 * gauge and the cups, while notifications report goods, damage, failure and the finish. The flags
 * isPause, isFail, finished_ and abandoned_ are shared by these paths and decide which of them may
 * still act. A finish overrides a failure whose panel has not opened yet.
 */
#include "game/level/CarParkGameRule.h"

#include <string>

#include "audiomanager/AudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/data/GDEDataExtensions.h"
#include "game/data/GDESceneDataData.h"
#include "game/flow/Loading.h"
#include "game/level/LevelNames.h"
#include "game/objects/GoalTriggers.h"
#include "game/shell/Main.h"
#include "graph/Blackboard.h"
#include "graph/GraphOwner.h"
#include "notify/Notification.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/hub/SDKManager.h"
#include "tween/Tweening.h"
#include "ui/time/TimeManager.h"
#include "ui/tween/UITween.h"

using PromotSystem::InterstitialAdPosition;

namespace {

constexpr float kMusicDelay = 0.1f;
constexpr float kLightSoundDelay = 1.0f;
constexpr float kStartDelay = 3.0f;
constexpr float kTimeOutFailDelay = 1.0f;
constexpr float kOutSideOverDelay = 1.5f;
constexpr float kWinDelay = 2.0f;
constexpr float kOutSideTimeScale = 0.5f;
constexpr float kFinishTimeScale = 0.5f;

// Null both when there is no Main and when Main has no user record, so callers test just once.
std::shared_ptr<GDEUserDataData> User() {
    Main* main = Main::Sington();
    return main ? main->GetUserData() : nullptr;
}

// 30 of 120 gives 0.25; a maximum of zero gives an empty gauge and no division by zero.
float Ratio(float value, float max) {
    return max > 0.0f ? value / max : 0.0f;
}

}  // namespace

std::shared_ptr<GDELevelDataData> CarParkGameRule::levelData() {
    // The record is cached once found. While it is null or empty each call tries again, and the
    // result can still be null, so callers must test it.
    if (GDEDataExtensions::IsNullOrEmpty(_levelData)) {
        auto user = User();
        if (Main* main = Main::Sington(); main && user)
            _levelData = main->GetNowLevelData(user->nowlevel());
    }
    return _levelData;
}

void CarParkGameRule::Awake() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePlay, false);
}

void CarParkGameRule::RegisterObservers() {
    auto& center = notify::NotificationCenter::DefaultCenter();
    namespace n = notify::names;
    for (const char* name :
         {n::ParkComplete, n::BusPeopleGoInOver, n::MissionComplete, n::GameFail, n::OutSide,
          n::GoodChange, n::GoodAdd, n::NiceLand, n::CarGetHurt, n::EatStar})
        center.AddObserver(this, name);
}

void CarParkGameRule::Abandon(const std::string& problem) {
    engine::Debug::LogError("CarParkGameRule: " + problem + "; back to the garage.");
    // Stops Update for good, so the clock cannot start a failure while the garage loads.
    abandoned_ = true;
    isPause = true;
    // The music may already be scheduled, since BuildLevel does that before it checks the level
    // record.
    CancelInvoke();
    TimeManager::SetScale(1.0f);
    Loading::LoadScene("Garage", "Loading");
}

// False means Abandon has already run and the caller must stop. A missing backdrop is only logged,
// because the level can be played without it.
bool CarParkGameRule::BuildLevel() {
    auto user = User();
    if (!user) {
        Abandon("no user record");
        return false;
    }
    // The backdrop travels with the rig, so it goes under the follow camera.
    if (auto map = GDEDataExtensions::TryGetCustom<GDESceneDataData>(user->nowScene())) {
        const std::string view = level_names::ViewPrefix + std::to_string(map->viewId());
        auto tmpl = engine::Resources::Load<engine::GameObject>(view);
        Camera2d* rig = followCamera.Get();
        if (tmpl && rig)
            engine::Object::Instantiate(tmpl.Get(), rig->transform(), false);
        else
            engine::Debug::LogError("CarParkGameRule: no map view \"" + view +
                                    "\" or no follow camera to hold it.");
    } else {
        engine::Debug::LogError("CarParkGameRule: no map record \"" + user->nowScene() + "\".");
    }
    Invoke("PlayMusic", kMusicDelay);
    auto data = levelData();
    if (GDEDataExtensions::IsNullOrEmpty(data)) {
        Abandon("no level record for level " + std::to_string(user->nowlevel()));
        return false;
    }
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->FreashNeedTime(data->g3st());
    if (EditorLevel) {
        // An editor level loads no layout and its clock counts up; starting above zero keeps
        // Update from declaring the time over.
        time = 1.0f;
        return true;
    }
    const std::string layout = level_names::LevelPrefix + std::to_string(user->nowlevel());
    auto tmpl = engine::Resources::Load<engine::GameObject>(layout);
    if (!tmpl) {
        Abandon("no level layout \"" + layout + "\"");
        return false;
    }
    engine::Object::Instantiate(tmpl.Get());
    // Update tests the clock even during the countdown, so the time has to be set before the first
    // frame.
    time = data->Time();
    return true;
}

bool CarParkGameRule::BuildVehicle() {
    engine::GameObject* startPoint = engine::GameObject::Find(level_names::CarStartPoint);
    // A vehicle already assigned is kept as it is: no template is loaded, no graph is checked and
    // the camera's target is left alone.
    if (!player) {
        auto user = User();
        const std::string name =
            level_names::VehiclePrefix + (user ? user->nowcar() : std::string());
        auto tmpl = engine::Resources::Load<engine::GameObject>(name);
        if (!tmpl) {
            Abandon("no vehicle template \"" + name + "\"");
            return false;
        }
        // A vehicle whose graph fails its check would drive without fuel or
        // health; the check has logged what is wrong with it.
        for (graph::GraphOwner* owner : tmpl->GetComponentsInChildren<graph::GraphOwner>(true)) {
            if (!owner->CheckGraph()) {
                Abandon("the graph of \"" + name + "\" fails its check");
                return false;
            }
        }
        engine::GameObject* made = engine::Object::Instantiate(tmpl.Get());
        player = made;
        if (Camera2d* rig = followCamera.Get()) rig->target = made->transform();
    }
    // Without a car controller userCar stays empty and SetControl does nothing.
    if (!userCar) {
        if (engine::GameObject* p = player.Get())
            userCar = p->GetComponentInChildren<vehicle::CarController>();
    }
    if (startPoint) engine::Object::Destroy(startPoint);
    return true;
}

void CarParkGameRule::Start() {
    // Observers come first, so that a notification posted while the layout is being created
    // already reaches the counters.
    RegisterObservers();
    if (!BuildLevel() || !BuildVehicle()) return;
    // Counted after the layout exists, or its mission points would be left out.
    missionCount = static_cast<int32_t>(
        engine::GameObject::FindGameObjectsWithTag(level_names::MissionPointTag).size());
    // The countdown holds both the clock and the car; StartGame, three seconds later, releases
    // them together.
    isPause = true;
    SetControl(false);
    UITween::ShowTween(level_names::StartLight);
    Invoke("PlayLightSound", kLightSoundDelay);
    Invoke("StartGame", kStartDelay);
    auto user = User();
    AnalyticsEvent::LogEventCount(level_names::PlayLevelEvent +
                                  std::to_string(user ? user->nowlevel() : 0));
}

void CarParkGameRule::PlayMusic() {
    audiomanager::AudioManager::StartPlaylist(level_names::InGamePlaylist);
}

void CarParkGameRule::PlayLightSound() {
    audiomanager::AudioManager::PlaySound(level_names::ReadySound, 1.0f, 1.0f);
}

void CarParkGameRule::StartGame() {
    SetControl(true);
    UITween::HideTween(level_names::StartLight);
    isPause = false;
}

graph::Blackboard* CarParkGameRule::PlayerBlackboard() {
    // Read every frame, so the vehicle's board is looked up once per vehicle.
    engine::GameObject* p = player.Get();
    if (!p) return nullptr;
    // A vehicle without a blackboard is remembered as well, so the search is not repeated for it
    // and the result stays null.
    if (boardOwner_.Get() != p) {
        boardOwner_ = p;
        board_ = p->GetComponentInChildren<graph::Blackboard>(true);
    }
    return board_.Get();
}

void CarParkGameRule::SetControl(bool on) {
    if (vehicle::CarController* car = userCar.Get()) car->canControl = on;
}

void CarParkGameRule::Update() {
    if (abandoned_) return;
    const float dt = engine::Time::deltaTime();
    if (!isPause) {
        if (EditorLevel)
            time += dt;
        else if (time > 0.0f)
            time -= dt;
    }
    // Tested while paused too, but never once the finish is taken: the win
    // must not be undone by the clock it stopped.
    if (time <= 0.0f && !isFail && !finished_) {
        // Set along with the scheduling, so an expired clock schedules its failure once and not on
        // every frame.
        isFail = true;
        NoteFailReason(level_names::ReasonOutOfTime);
        ScheduleFail(kTimeOutFailDelay, false);
    }
    CarParkUICtrl* hud = uiCtrl.Get();
    if (hud) {
        // Fuel is redrawn every frame, unlike health, which is redrawn when CarGetHurt arrives.
        if (const graph::Blackboard* bb = PlayerBlackboard())
            hud->SetGas(Ratio(bb->GetFloat(level_names::Gas), bb->GetFloat(level_names::MaxGas)));
    }
    auto data = levelData();
    if (!data) return;
    // The cups fall in order 3, 2, 1, 0 and the display moves on to the next limit. With limits of
    // 60, 40 and 20, a clock at 59.9 hides the first cup and shows 40. As separate tests, they let
    // one long frame drop several cups.
    if (nowcupindex == 3 && time < data->g3st()) {
        nowcupindex = 2;
        UITween::HideTween(level_names::Cup1);
        if (hud) hud->FreashNeedTime(data->g2st());
    }
    if (nowcupindex == 2 && time < data->g2st()) {
        nowcupindex = 1;
        UITween::HideTween(level_names::Cup2);
        if (hud) hud->FreashNeedTime(data->g1st());
    }
    if (nowcupindex == 1 && time < data->g1st()) {
        nowcupindex = 0;
        UITween::HideTween(level_names::Cup3);
        if (hud) hud->FreashNeedTime(0.0f);
    }
}

// --- notifications ------------------------------------------------------

void CarParkGameRule::FreashGoods() {
    // Three goods of five read "3/5".
    if (CarParkUICtrl* hud = uiCtrl.Get())
        hud->FreashGoodData(std::to_string(nowGoods) + "/" + std::to_string(totalGood));
}

void CarParkGameRule::ParkComplete(notify::Notification*) {
    // The car stays locked until BusPeopleGoInOver gives control back.
    SetControl(false);
}

void CarParkGameRule::BusPeopleGoInOver(notify::Notification*) {
    SetControl(true);
    // A completed boarding counts as one good, in the same counter as the cargo.
    ++nowGoods;
    FreashGoods();
}

void CarParkGameRule::GoodAdd(notify::Notification*) {
    ++totalGood;
    FreashGoods();
}

void CarParkGameRule::GoodChange(notify::Notification* note) {
    // A cargo area tells which way the good went; counting an exit as one
    // more good would reward dropping the cargo and picking it up again.
    const auto* area = note ? dynamic_cast<const GoodTriger*>(note->sender()) : nullptr;
    // Only a cargo area whose last change is negative subtracts, taking 3 to 2; a missing or
    // different sender adds one.
    nowGoods += area && area->lastChange < 0 ? -1 : 1;
    FreashGoods();
}

void CarParkGameRule::EatStar(notify::Notification*) {
    ++nowStar;
    if (CarParkUICtrl* hud = uiCtrl.Get()) hud->FreashGoodData(" " + std::to_string(nowStar));
}

void CarParkGameRule::CarGetHurt(notify::Notification*) {
    CarParkUICtrl* hud = uiCtrl.Get();
    const graph::Blackboard* bb = PlayerBlackboard();
    if (hud && bb)
        hud->SetHp(Ratio(bb->GetFloat(level_names::Hp), bb->GetFloat(level_names::MaxHp)));
}

void CarParkGameRule::NiceLand(notify::Notification*) {}

void CarParkGameRule::OutSide(notify::Notification*) {
    if (finished_) return;
    SetControl(false);
    // A vehicle that has already failed gets no second reason or panel, but is still slowed and
    // tipped. The flag is therefore set at the end, after this test.
    if (!isFail) {
        NoteFailReason(level_names::ReasonOutOfArea);
        Invoke("ShowOutSideOver", kOutSideOverDelay);
    }
    TimeManager::SetScale(kOutSideTimeScale);
    if (engine::GameObject* p = player.Get()) {
        engine::Rigidbody* body = p->GetComponent<engine::Rigidbody>();
        if (!body) body = p->GetComponentInChildren<engine::Rigidbody>();
        // Tips the vehicle over.
        if (body) body->SetCenterOfMass(engine::Vector3(0.0f, 5.0f, 0.0f));
    }
    isFail = true;
}

void CarParkGameRule::GameFail(notify::Notification*) {
    if (finished_) return;
    isFail = true;
    // The graph fails a vehicle that crashed or ran dry; its blackboard
    // tells which.
    const graph::Blackboard* bb = PlayerBlackboard();
    const engine::GameObject* p = player.Get();
    // A switched-off vehicle counts as crashed, as does one with no health left. The default of 1
    // keeps a blackboard without a health entry from reading as a crash.
    const bool crashed =
        (p && !p->activeInHierarchy()) || (bb && bb->GetFloat(level_names::Hp, 1.0f) <= 0.0f);
    NoteFailReason(crashed ? level_names::ReasonCrashed : level_names::ReasonOutOfFuel);
    ScheduleFail(kFailDelay, true);
}

void CarParkGameRule::MissionComplete(notify::Notification*) {
    // A repeated finish, or one after the fail panel opened, changes nothing.
    if (finished_ || failShown_) return;
    finished_ = true;
    // A finish that arrives within the second between time-out and fail panel still wins: the
    // failure is taken back here and its pending calls are cancelled below. With finished_ set,
    // Update cannot raise it again.
    isFail = false;
    isPause = true;
    CancelPendingFails();
    failReason_.clear();
    TimeManager::SetScale(kFinishTimeScale);
    audiomanager::AudioManager::StopAllPlaylists();
    audiomanager::AudioManager::PlaySound(level_names::LevelCompleteSound);
    if (auto data = levelData()) {
        // Set_positions takes no argument, so the list must be in the record before the call.
        data->positions() = carPositions;
        data->Set_positions();
    }
    // The delayed call holds a Ref and not a bare pointer, and tests it on firing, so a rule that
    // is gone by then shows no win panel.
    engine::Ref<CarParkGameRule> self(this);
    tween::DelayedCall(kWinDelay, [self] {
        if (CarParkGameRule* rule = self.Get()) rule->ShowWinUI();
    }).SetTarget(self.GetHandle());
}
