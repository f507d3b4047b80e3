/*
 * Hides an object by scaling it to zero unless a random draw and a stored show counter both let it
 * through.
 */
#include "sdk/houseads/HalvikItemShowCtrl.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"

void HalvikItemShowCtrl::Hide(engine::Component& target) {
    target.gameObject()->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

bool HalvikItemShowCtrl::ApplyRotation(engine::Component& target, float showChance, const std::vector<int>& steps,
                                       const std::string& countKey, const std::string& stepKey) {
    // A creation hidden by the draw leaves the stored counters untouched, so it does not bring the
    // next showing closer.
    if (engine::Random::value() > showChance) {
        Hide(target);
        return false;
    }
    if (steps.empty()) return true;
    const int n = engine::PlayerPrefs::GetInt(countKey, 0);
    const int last = static_cast<int>(steps.size()) - 1;
    const int i = std::clamp(engine::PlayerPrefs::GetInt(stepKey, 0), 0, last);
    // With steps {2, 5}, two creations are hidden and the third is shown, then five are hidden and
    // the sixth is shown; the last step repeats from then on.
    if (n >= steps[static_cast<size_t>(i)]) {
        engine::PlayerPrefs::SetInt(countKey, 0);
        if (i + 1 <= last) engine::PlayerPrefs::SetInt(stepKey, i + 1);
        return true;
    }
    engine::PlayerPrefs::SetInt(countKey, n + 1);
    Hide(target);
    return false;
}

void HalvikItemShowCtrl::Awake() { ApplyRotation(*this, showChangce, showCount, saveKey + "Timse", saveKey + "Index"); }
