/*
 * Filters trigger contacts by the other object's tag or name and posts a notification for those
 * that match. The finish and the border keep no state, while the star latches its first pickup.
 * The cargo area keeps a count and a list of colliders, both changed on enter and exit; its Update
 * drops entries whose collider has been destroyed, and departures go through Left.
 */
#include "game/objects/GoalTriggers.h"

#include <algorithm>

#include "audiomanager/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/objects/LevelObjectNames.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

namespace {

bool IsPlayer(engine::Collider* other) {
    return other && other->gameObject()->CompareTag(level_names::PlayerTag);
}

bool IsGood(engine::Collider* other) {
    return other && other->gameObject()->name() == level_names::Good;
}

void Post(const engine::Component* sender, const char* name) {
    notify::NotificationCenter::DefaultCenter().PostNotification(sender, name);
}

}  // namespace

void EndTriger::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) Post(this, notify::names::MissionComplete);
}

void OutSideTriger::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) Post(this, notify::names::OutSide);
}

void EatStar::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other) || hasEat) return;
    // Marked first, so a second contact in the same frame is ignored.
    hasEat = true;
    engine::Object::Destroy(gameObject());
    Post(this, notify::names::EatStar);
    audiomanager::AudioManager::PlaySound(level_names::EatStarSound);
}

void EatStar::Update() {
    if (visible) transform()->Rotate(0.0f, 300.0f * engine::Time::deltaTime(), 0.0f);
}

void GoodTriger::Start() {
    // Detached with their world placement kept, so the cargo no longer moves with its former
    // parent.
    for (const auto& ref : goods)
        if (engine::Transform* t = ref.Get()) t->SetParent(nullptr, true);
}

void GoodTriger::OnTriggerEnter(engine::Collider* other) {
    if (!IsGood(other)) return;
    inside_.emplace_back(other);
    ++totleGoods;
    // Set before the post, so a receiver finds the count and the direction already updated.
    lastChange = 1;
    Post(this, notify::names::GoodChange);
}

void GoodTriger::OnTriggerExit(engine::Collider* other) {
    if (!IsGood(other)) return;
    const engine::Ref<engine::Collider> leaving(other);
    // Order in the list has no meaning, so the last entry fills the gap.
    if (auto it = std::find(inside_.begin(), inside_.end(), leaving); it != inside_.end()) {
        *it = inside_.back();
        inside_.pop_back();
    }
    Left();
}

void GoodTriger::Update() {
    for (size_t i = 0; i < inside_.size();) {
        if (inside_[i]) {
            ++i;
            continue;
        }
        // The index stays put, as the entry moved here is still unchecked: from [gone, A, gone]
        // two passes at index 0 leave [A] and post two changes.
        inside_[i] = inside_.back();
        inside_.pop_back();
        Left();
    }
}

void GoodTriger::Left() {
    --totleGoods;
    lastChange = -1;
    Post(this, notify::names::GoodChange);
}
