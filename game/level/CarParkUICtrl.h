#pragma once
// The level's head-up display: the clock, the time the next cup needs, the
// goods counter, the info line, the fuel and health bars, the chosen
// on-screen control layout, and the pause, fail and win panels with the win
// figures. The level rule drives it; it reads the rule's clock itself.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CarParkGameRule;

class CarParkUICtrl : public engine::MonoBehaviour {
public:
    engine::Ref<CarParkGameRule> gameRule;
    engine::Ref<engine::Text> gameTimeText;
    engine::Ref<engine::Text> goodText;
    engine::Ref<engine::Text> needTimeText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> hpBar;
    engine::Ref<engine::Image> gasBar;
    engine::Ref<engine::GameObject> pause;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::Text> starBonue;
    engine::Ref<engine::Text> timeBonus;
    engine::Ref<engine::Text> totalBonus;
    engine::Ref<engine::Text> starInfo;
    engine::Ref<engine::Text> starInfo2;
    engine::Ref<engine::Text> timeInfo;
    engine::Ref<engine::Text> timeInfo2;
    engine::Ref<engine::GameObject> blackmask;
    bool isShowFail = false;
    // The control layouts, indexed by the stored "CtrlType".
    std::vector<engine::Ref<engine::GameObject>> ctrls;
    engine::Ref<engine::Text> gameOverResons;

    // "mm:ss", each part at least two digits; below zero shows "00:00".
    static std::string TimeText(float seconds);

    void FreashTime();
    void FreashNeedTime(float value);
    // Shows the layout of the stored "CtrlType"; a value the layouts do not
    // have shows the first one.
    void FreashCtrl();
    void SetGas(float value);
    void SetHp(float value);
    void FreashGoodData(const std::string& info);
    void ShowInfo(const std::string& info);
    void OpenPause();
    void ClosePause();
    // Once only. The reason is the rule's fail reason when it has one.
    void OpenFail();
    void OpenWin();
    void SetWinInfo(int starB, int timeB, const std::string& starsinfoB,
                    const std::string& starsinfoB2, const std::string& timeinfoB,
                    const std::string& timeinfoB2);

    void Start() override;
    void Update() override;
};
