#pragma once
// The referee of one level: builds the map view, the level layout and the
// chosen vehicle, runs the start lights and the level clock with its three
// cups, shows fuel and health, hears the goal and failure notifications of
// level objects and the vehicle's graph, and runs the fail and win
// sequences (panels, sounds, time scale, stars, coins, saving, unlocking
// the next level). Its button handlers leave through the loading scene.
// Once the finish is taken no fail can start or land, and once the fail
// panel is open a finish is ignored.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/data/GDELevelDataData.h"
#include "game/level/Camera2d.h"
#include "game/level/CarParkUICtrl.h"
#include "graph/Blackboard.h"
#include "tween/Tween.h"
#include "vehicle/CarController.h"

namespace notify {
class Notification;
}

class CarParkGameRule : public engine::MonoBehaviour {
public:
    engine::Ref<Camera2d> followCamera;
    engine::Ref<engine::GameObject> player;
    engine::Ref<vehicle::CarController> userCar;
    std::vector<std::string> cameraList;
    engine::Ref<CarParkUICtrl> uiCtrl;
    int32_t nowCameraIndex = 0;
    // Seconds left on the level clock.
    float time = 100.0f;
    float hp = 3.0f;
    bool loadExcelData = false;
    int32_t level = 1;
    bool isWin = false;
    bool isFail = false;
    bool isPause = false;
    int32_t missionCount = 0;
    engine::Ref<engine::GameObject> finalPoint;
    bool EditorLevel = false;
    int32_t nowStar = 0;
    int32_t nowGoods = 0;
    int32_t totalGood = 0;
    int32_t nowcupindex = 3;
    std::shared_ptr<GDELevelDataData> _levelData;
    std::vector<engine::Vector3> carPositions;
    std::vector<engine::Vector3> oldPositions;
    int32_t jicount = 0;
    engine::Ref<engine::Transform> shadowcar;
    engine::Ref<engine::GameObject> rateUsOverButton;
    int32_t bonusReward = 1000;
    int32_t bonue = 0;
    int32_t getnewstart = 0;

    // The current level's record, looked up while missing or empty; the
    // same object then serves the whole level.
    std::shared_ptr<GDELevelDataData> levelData();

    // What ended the level, for the fail panel; empty while nothing failed.
    const std::string& failReason() const { return failReason_; }
    // Whether the finish was taken (the win sequence is under way or done).
    bool finished() const { return finished_; }
    // Whether set-up found its level unplayable and sent the player back.
    bool abandoned() const { return abandoned_; }

    // --- notifications ----------------------------------------------------
    void ParkComplete(notify::Notification* note);
    void BusPeopleGoInOver(notify::Notification* note);
    void MissionComplete(notify::Notification* note);
    void GameFail(notify::Notification* note);
    void OutSide(notify::Notification* note);
    void GoodChange(notify::Notification* note);
    void GoodAdd(notify::Notification* note);
    void NiceLand(notify::Notification* note);
    void CarGetHurt(notify::Notification* note);
    void EatStar(notify::Notification* note);

    // --- delayed calls by name -------------------------------------------
    void PlayMusic();
    void PlayLightSound();
    void StartGame();
    void ShowOutSideOver();

    // --- buttons ------------------------------------------------------------
    void ShowPause();
    void HidePause();
    void OnMenu();
    void OnLevelSelect();
    void OnReset();
    void OnNextLevel();
    void CameraNextChange();
    // The win panel's reward video has paid; the button's object goes away.
    void SuccessGetAdditionRewoard(engine::Object* rewardButton);
    void AddLevelId();

    void ShowFail();
    void ShowWinUI();
    void ShowGoodLoseOver();
    void GetVideoRew(int32_t count);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Set-up steps that can find the level unplayable: false when so (the
    // problem logged and the player sent back to the garage).
    bool BuildLevel();
    bool BuildVehicle();
    void Abandon(const std::string& problem);
    void RegisterObservers();

    graph::Blackboard* PlayerBlackboard();
    void SetControl(bool on);
    void FreashGoods();
    // Seconds from a crash, running dry, leaving the road or losing the
    // cargo to the fail panel.
    static constexpr float kFailDelay = 2.0f;
    // A fail sequence's delayed ShowFail, on unscaled time.
    void ScheduleFail(float delay, bool gameFailId);
    void NoteFailReason(const char* reason);
    void CancelPendingFails();
    void WinFigures(int timeBonusFactor);

    std::string failReason_;
    bool finished_ = false;
    bool failShown_ = false;
    bool abandoned_ = false;
    std::vector<tween::Tween> pendingFails_;
    engine::Ref<engine::GameObject> boardOwner_;
    engine::Ref<graph::Blackboard> board_;
};
