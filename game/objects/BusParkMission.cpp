/*
 * Thins the queue at start, then runs boarding on two tracks. ParkOK sends the first passenger,
 * and NextPeople, re-invoking itself by name, sends the others in list order. Update watches the
 * same list and ends the stop once no listed passenger is still active, so it relies on each
 * passenger being deactivated on arrival.
 */
#include "game/objects/BusParkMission.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/objects/LevelObjectNames.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"
#include "ui/tween/UITween.h"

namespace {
constexpr float kBetweenPassengers = 2.0f;
}  // namespace

void BusParkMission::Start() {
    int remove = engine::Random::Range(3, 5);
    const int count = static_cast<int>(list.size());
    if (count <= 4) {
        // Removing 3 or 4 could leave nobody to board; keep at least one.
        engine::Debug::LogError("BusParkMission " + gameObject()->name() + ": " + std::to_string(count) +
                                " passengers; a stop needs more than 4.");
        // With 4 passengers at most 3 go; with none, count - 1 is -1 and the outer max turns it
        // into 0.
        remove = std::max(0, std::min(remove, count - 1));
    }
    for (int i = 0; i < remove; ++i) {
        // The upper bound follows the shrinking list, so each draw is a valid index.
        const int index = engine::Random::Range(0, static_cast<int>(list.size()));
        if (DancePeople* p = list[index].Get()) engine::Object::Destroy(p->gameObject());
        list.erase(list.begin() + index);
    }
    Invoke("Init", 0.1f);
}

void BusParkMission::Init() {
    notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::GoodAdd);
}

void BusParkMission::Send(int index) {
    DancePeople* p = list[index].Get();
    if (!p) return;
    if (BusRoadInfo* road = info.Get()) {
        p->WalkToTarget(road->list);
    } else {
        // No path to walk: the passenger is taken as boarded.
        p->gameObject()->SetActive(false);
    }
}

void BusParkMission::ParkOK(engine::Object* obj) {
    // A repeated report would start a second NextPeople chain and send passengers too close
    // together.
    if (detect_) return;
    detect_ = true;
    auto* marker = dynamic_cast<engine::GameObject*>(obj);
    info = engine::Ref<BusRoadInfo>(marker ? marker->GetComponent<BusRoadInfo>() : nullptr);
    if (!info)
        engine::Debug::LogError("BusParkMission " + gameObject()->name() +
                                ": the vehicle has no boarding path; its passengers board at once.");
    if (nowindex_ < static_cast<int>(list.size())) Send(nowindex_);
    UITween::ShowTween(level_names::OpenBusDoor);
    Invoke("NextPeople", kBetweenPassengers);
    // Scaled to nothing instead of deactivated, as Update must still run here to see the last
    // passenger in.
    transform()->SetLocalScale(engine::Vector3::zero);
}

void BusParkMission::NextPeople() {
    ++nowindex_;
    if (nowindex_ < static_cast<int>(list.size())) {
        Send(nowindex_);
        Invoke("NextPeople", kBetweenPassengers);
    }
}

void BusParkMission::Update() {
    if (!detect_) return;
    // Passengers not yet sent are still active, so the stop cannot end between two departures; a
    // destroyed one no longer holds it up.
    for (const auto& ref : list) {
        DancePeople* p = ref.Get();
        if (p && p->gameObject()->activeSelf()) return;
    }
    detect_ = false;
    engine::Object::Destroy(gameObject());
    UITween::HideTween(level_names::OpenBusDoor);
    notify::NotificationCenter::DefaultCenter().PostNotification(this, notify::names::BusPeopleGoInOver);
}
