#pragma once
// The help scene (how to play): shows its tween when enabled, and leads on
// to the map selection or back to the title.

#include "engine/routine/MonoBehaviour.h"

class HelpCtrl : public engine::MonoBehaviour {
public:
    void OnPlay();
    void OnBack();

    void OnEnable() override;
};
