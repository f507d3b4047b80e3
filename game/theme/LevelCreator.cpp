/*
 * Randomises a layout by taking pieces out of the two lists and destroying what remains in them. A
 * piece taken out therefore survives in the scene, and the start must be placed before the lists
 * are destroyed.
 */
#include "game/theme/LevelCreator.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace {

// Removes and returns a uniformly random entry.
engine::Ref<engine::GameObject> TakeRandom(std::vector<engine::Ref<engine::GameObject>>& list) {
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    engine::Ref<engine::GameObject> taken = list[at];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return taken;
}

}  // namespace

void LevelCreator::CreartLevel() {
    // One piece must remain after the loop to mark the start: with number 4, at least five are
    // needed.
    if (number < 0 || static_cast<size_t>(number) >= missionlist.size() || finallist.empty()) {
        engine::Debug::LogError("LevelCreator: needs more than " + std::to_string(number) +
                                " mission pieces and a finish piece");
        return;
    }
    // The returned reference is dropped on purpose; leaving the list is what keeps the piece.
    for (int32_t i = 0; i < number; ++i) TakeRandom(missionlist);
    engine::GameObject* start = startpoint.Get();
    engine::GameObject* spot = missionlist[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(missionlist.size())))].Get();
    if (start && spot) start->transform()->SetPositionAndRotation(spot->transform()->position(), spot->transform()->rotation());
    // The finish taken out here is the one that stays.
    TakeRandom(finallist);
    // Lifted along its own up direction, which by now is that of the piece it was put on.
    if (start) start->transform()->SetPosition(start->transform()->position() + start->transform()->up() * kStartLift);
    for (const auto& piece : missionlist) engine::Object::DestroyImmediate(piece);
    missionlist.clear();
    for (const auto& piece : finallist) engine::Object::DestroyImmediate(piece);
    finallist.clear();
}
