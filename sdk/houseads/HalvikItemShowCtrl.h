#pragma once
// A show-frequency filter: on every creation its object is hidden (scale
// zero) except on the n-th one, the counts of the rotation steps kept in
// the preference store. The house-ad banner runs the same rule on its own
// keys through ApplyRotation.

#include <string>
#include <vector>

#include "engine/routine/MonoBehaviour.h"

class HalvikItemShowCtrl : public engine::MonoBehaviour {
public:
    float showChangce = 1.0f;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    // The rotation rule on `target`'s object; true when it stays shown.
    // A stored step at or past the end of `steps` counts as the last step
    // (the steps may have been shortened since it was stored).
    static bool ApplyRotation(engine::Component& target, float showChance, const std::vector<int>& steps,
                              const std::string& countKey, const std::string& stepKey);
    static void Hide(engine::Component& target);

    void Awake() override;
};
