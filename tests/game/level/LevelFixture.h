#pragma once
// A level scene built in code over a copy of the assets root with small
// stand-in templates (the map view, the layout of level 1, a vehicle with
// its blackboard, a vehicle whose graph fails its check, a tip): the rule,
// its HUD with every text, bar and panel, and the follow camera rig.

#include <filesystem>
#include <string>
#include <vector>

#include "audiomanager/AudioManagerTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/Camera2d.h"
#include "game/level/CarParkGameRule.h"
#include "game/level/CarParkUICtrl.h"
#include "support/SystemFixture.h"
#include "ui/tween/UITween.h"

namespace level_test {

class LevelFixture : public testing_support::SystemFixture {
public:
    void SetUp() override {
        SystemFixture::SetUp();
        namespace fs = std::filesystem;
        root_ = dataDir() / "assets";
        fs::copy(PARKING_ASSETS_DIR, root_, fs::copy_options::recursive);
        fs::copy(fs::path(PARKING_SOURCE_DIR) / "tests/game/level/fixtures", root_,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        engine::Resources::SetRoot(root_);
        // The level's sounds, as the game sets them up.
        audiomanager::Install(world());
    }

    engine::Text* AddText(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<engine::Text>();
    }

    engine::GameObject* AddPanel(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->SetActive(false);
        return go;
    }

    // A named tween on its own object, so tests can see it shown or hidden.
    UITween* AddTween(const std::string& name) {
        auto* go = engine::GameObject::Create("Tween " + name);
        auto* t = go->AddComponent<UITween>();
        t->tweenName = name;
        t->tweenType = UITween::UITweenType::uiScale;
        t->showTime = t->hideTime = 0.1f;
        tweens.push_back(t);
        return t;
    }

    // The scene as the level has it; the rule starts on the first frame.
    void BuildScene() {
        auto* rigObject = engine::GameObject::Create("CameraRig");
        rig = rigObject->AddComponent<Camera2d>();
        auto* hudObject = engine::GameObject::Create("HUD");
        hud = hudObject->AddComponent<CarParkUICtrl>();
        hud->gameTimeText = AddText(hudObject, "Time");
        hud->goodText = AddText(hudObject, "Goods");
        hud->needTimeText = AddText(hudObject, "NeedTime");
        hud->infoText = AddText(hudObject, "Info");
        hud->gameOverResons = AddText(hudObject, "Reason");
        hud->starBonue = AddText(hudObject, "StarBonus");
        hud->timeBonus = AddText(hudObject, "TimeBonus");
        hud->totalBonus = AddText(hudObject, "TotalBonus");
        hud->starInfo = AddText(hudObject, "StarInfo");
        hud->starInfo2 = AddText(hudObject, "StarInfo2");
        hud->timeInfo = AddText(hudObject, "TimeInfo");
        hud->timeInfo2 = AddText(hudObject, "TimeInfo2");
        auto* gas = engine::GameObject::Create("Gas");
        hud->gasBar = gas->AddComponent<engine::Image>();
        auto* hp = engine::GameObject::Create("Hp");
        hud->hpBar = hp->AddComponent<engine::Image>();
        hud->pause = AddPanel(hudObject, "Pause");
        hud->fail = AddPanel(hudObject, "Fail");
        hud->win = AddPanel(hudObject, "Win");
        for (const char* name : {"Ctrl0", "Ctrl1", "Ctrl2"})
            hud->ctrls.push_back(AddPanel(hudObject, name));
        for (const char* name :
             {"StartLight", "Cup1", "Cup2", "Cup3", "winOver", "winOverButtons", "Star1", "Star2",
              "Star3", "Fail", "win", "Pause", "ShowInfo", "HpEffect"})
            AddTween(name);
        auto* ruleObject = engine::GameObject::Create("GameRule");
        rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->followCamera = rig;
        rule->uiCtrl = hud;
        rule->cameraList = {"near", "far"};
        hud->gameRule = rule;
    }

    // Runs real seconds in frames of 1/50 s (the engine's time scale applies).
    void Run(float seconds, float dt = 0.02f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Step(dt);
    }

    // Builds, starts and waits out the start lights.
    void StartLevel() {
        BuildScene();
        Run(3.1f);
    }

    UITween* Tween(const std::string& name) const {
        for (UITween* t : tweens)
            if (t->tweenName == name) return t;
        return nullptr;
    }
    bool Shown(const std::string& name) const { return Tween(name) && Tween(name)->isShow; }
    bool Hidden(const std::string& name) const { return Tween(name) && Tween(name)->isHide; }

    CarParkGameRule* rule = nullptr;
    CarParkUICtrl* hud = nullptr;
    Camera2d* rig = nullptr;
    std::vector<UITween*> tweens;

private:
    std::filesystem::path root_;
};

}  // namespace level_test
