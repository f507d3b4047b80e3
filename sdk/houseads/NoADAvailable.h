#pragma once
// An object seen only while no rewarded video is ready; a click tells the
// player to check the connection.

#include "engine/routine/MonoBehaviour.h"

class NoADAvailable : public engine::MonoBehaviour {
public:
    static constexpr const char* kCheckConnection = "Please check your internet connection";

    void OnClick();
    void Update() override;
};
