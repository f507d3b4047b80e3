/*
 * Draws one stop, takes it out of the list and destroys whatever the list still holds.
 */
#include "game/theme/RandomStopPosition.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

void RandomStopPosition::Awake() {
    if (stopPoints.empty()) {
        engine::Debug::LogError("RandomStopPosition: no stop points");
        return;
    }
    // The draw must stay below the size, so this relies on the integer Range leaving out its upper
    // bound: three stops give 0, 1 or 2.
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(stopPoints.size())));
    engine::Ref<engine::GameObject> kept = stopPoints[at];
    // Erasing the kept entry is what spares it from the destroy loop below.
    stopPoints.erase(stopPoints.begin() + static_cast<std::ptrdiff_t>(at));
    if (engine::GameObject* stop = kept.Get()) {
        stop->transform()->SetParent(nullptr, true);
        stop->SetActive(true);
    }
    for (const auto& other : stopPoints) engine::Object::Destroy(other);
    stopPoints.clear();
}
