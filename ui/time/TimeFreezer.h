#pragma once
// Placed on modal screens: while enabled it holds the game clock at 0 by
// putting its own object on the freeze list, always or only in scenes whose
// names contain one of its keywords.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

class TimeFreezer : public engine::MonoBehaviour {
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void CheckFreezeTime();
    void CheckUnFreezeTime();
    // Case-insensitive substring test of the active scene's name; an empty
    // keyword matches every scene.
    bool CheckSceneKeywords() const;
    void FreezeTime();
    void UnFreezeTime();
    void FreezeTime(engine::GameObject* item);
    void UnFreezeTime(engine::GameObject* item);

protected:
    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
};
