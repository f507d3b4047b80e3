#pragma once
// The title scene: it wakes the lasting game singleton (and with it the
// game data), shows the title's tween, and answers its play, help and
// settings buttons.

#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "engine/ui/Toggle.h"

class Cover : public engine::MonoBehaviour {
public:
    // Wired to the sound settings in the scene; not read here.
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;

    void OnPlayer();
    void OnHelp();
    void OnSetting();
    void OnCloseSetting();
    bool isSettingOpen() const { return isSettingOpen_; }

    void Start() override;

private:
    bool isSettingOpen_ = false;
};
