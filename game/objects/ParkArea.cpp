/*
 * Times how long a marker stands still in the bay. Update checks the centre volume's count, then
 * the marker's speed and the four sides; failing either of the last two resets the timer, while an
 * empty centre removes the bar. When time reaches completeTime, succeed ends all further work and
 * the bay reports twice: a ParkOK message to its own object and a notification under the name it
 * carries.
 */
#include "game/objects/ParkArea.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/objects/LevelObjectNames.h"
#include "notify/NotificationCenter.h"
#include "notify/NotificationNames.h"

namespace {
constexpr float kStoppedSpeed = 0.1f;
constexpr int kSides = 4;
}  // namespace

void ParkArea::ReportOnce(const std::string& problem) {
    // A bad bay would otherwise log the same line every frame.
    if (reported_ == problem) return;
    reported_ = problem;
    engine::Debug::LogError("ParkArea " + gameObject()->name() + ": " + problem);
}

void ParkArea::DestroyBar() {
    if (ParkInfo* b = bar.Get()) engine::Object::Destroy(b->gameObject());
    bar = nullptr;
}

// Takes the body's velocity, or else the distance moved since the last call: 0.001 units in 0.02 s
// gives 0.05, below kStoppedSpeed. Returns false when neither gives a speed, as on the first frame
// of a new marker.
bool ParkArea::MeasureSpeed(engine::Transform* marker) {
    engine::Transform* parent = marker->parent();
    engine::Rigidbody* body = parent ? parent->GetComponent<engine::Rigidbody>() : nullptr;
    engine::Vector3 v;
    if (body) {
        v = body->velocity();
    } else {
        ReportOnce("the marker " + marker->gameObject()->name() +
                   " has no rigid body above it; its speed is taken from its movement");
        const engine::Vector3 p = marker->position();
        const float dt = engine::Time::deltaTime();
        if (lastMarker_.Get() != marker || dt <= 0.0f) {
            lastMarker_ = engine::Ref<engine::Transform>(marker);
            lastMarkerPosition_ = p;
            return false;  // no movement known yet
        }
        v = (p - lastMarkerPosition_) / dt;
        lastMarkerPosition_ = p;
    }
    // Vertical movement is left out, so bobbing in place counts as standing.
    v.y = 0.0f;
    targetSpeed_ = v.magnitude();
    return true;
}

void ParkArea::Update() {
    if (succeed) return;
    ParkTriger* c = center.Get();
    if (!c) {
        ReportOnce("no centre volume; the bay cannot be taken");
        return;
    }
    if (c->hitCount == 0) {
        DestroyBar();
        return;
    }
    engine::Transform* marker = c->target.Get();
    bool measured = false;
    if (!marker) {
        ReportOnce("the centre counts a marker it cannot name; it waits for one to enter again");
    } else {
        measured = MeasureSpeed(marker);
    }
    // measured is true only with a marker, so the code below can use marker once parked holds.
    bool parked = measured && targetSpeed_ < kStoppedSpeed;
    for (int i = 0; i < kSides && parked; ++i) {
        // A missing side entry counts as clear; one touched side is enough to refuse.
        ParkTriger* side = i < static_cast<int>(Sides.size()) ? Sides[i].Get() : nullptr;
        if (side && side->hitCount != 0) parked = false;
    }
    if (!parked) {
        time = 0.0f;
        progress = 0.0f;
        return;
    }
    // Made once the vehicle is parked and kept if it moves again inside; without a template the
    // time still runs.
    if (!bar) {
        if (auto tmpl = engine::Resources::Load<engine::GameObject>(level_names::ParkInfoTemplate)) {
            engine::GameObject* made = engine::Object::Instantiate(tmpl.Get());
            bar = engine::Ref<ParkInfo>(made->GetComponent<ParkInfo>());
        }
    }
    time += engine::Time::deltaTime();
    if (time >= completeTime) {
        // Set before the calls out, so a later Update does not report again.
        succeed = true;
        time = completeTime;
        DestroyBar();
        // Carries the marker object, where BusParkMission looks for the boarding path; a bay with
        // no receiver is allowed.
        gameObject()->SendMessage(notify::methods::ParkOK,
                                  engine::MethodArg(engine::Ref<engine::Object>(marker->gameObject())),
                                  engine::SendMessageOptions::DontRequireReceiver);
        notify::NotificationCenter::DefaultCenter().PostNotification(this, ParkCompleteSendMessge);
    }
    if (ParkInfo* b = bar.Get()) b->SetBar(progress);
    progress = time / completeTime;
}
