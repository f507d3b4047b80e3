/*
 * Update moves the platform along its waypoints and measures the velocity it really had;
 * FixedUpdate uses that velocity to carry the rider. The trigger callbacks set and clear `target`,
 * which decides both who is carried and whether another lap begins.
 */
#include "game/hazards/MovePlane.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/hazards/HazardNames.h"
#include "game/objects/LevelObjectNames.h"

using engine::Vector3;

namespace {
constexpr float kReached = 0.1f;
}

void MovePlane::Start() {
    int live = 0;
    for (const auto& p : points) live += p ? 1 : 0;
    // One empty entry idles the platform just as a short list does, so Update starts out with at
    // least two waypoints to index and divide by.
    if (live < 2 || live != static_cast<int>(points.size())) {
        engine::Debug::LogError("MovePlane " + gameObject()->name() +
                                ": needs at least two waypoints, all present; the platform stays idle.");
        idle_ = true;
        move = false;
    }
    oldPosition = transform()->position();
}

void MovePlane::Update() {
    if (idle_) return;
    engine::Transform* self = transform();
    const float dt = engine::Time::deltaTime();
    if (move) {
        engine::GameObject* waypoint = points[static_cast<size_t>(nowIndex)].Get();
        if (waypoint) {
            const Vector3 goal = waypoint->transform()->position();
            self->SetPosition(Vector3::MoveTowards(self->position(), goal, speed * dt));
            if (Vector3::Distance(self->position(), goal) < kReached) {
                // With three waypoints the index runs 1, 2, 0; at 0 a rider still aboard sends it
                // on to 1, otherwise the platform stops.
                if (nowIndex != 0 || target) {
                    nowIndex = (nowIndex + 1) % static_cast<int32_t>(points.size());
                } else {
                    move = false;
                }
            }
        }
    }
    // Moving 0.1 units in a 0.02 s frame gives 5 units per second; a platform at rest measures
    // zero and leaves its rider in place.
    const Vector3 pos = self->position();
    // A frozen frame (time scale 0) keeps the last measured velocity.
    if (dt > 0.0f) moveVecSpeed = (pos - oldPosition) / dt;
    oldPosition = pos;
}

void MovePlane::FixedUpdate() {
    engine::GameObject* rider = target.Get();
    if (idle_ || !rider) return;
    engine::Transform* root = rider->transform()->root();
    // World space: the rider's own turn does not bend the carry.
    root->SetPosition(root->position() + moveVecSpeed * engine::Time::fixedDeltaTime());
}

void MovePlane::OnTriggerEnter(engine::Collider* other) {
    if (idle_ || !other || !other->gameObject()->CompareTag(level_names::PlayerTag)) return;
    target = other->gameObject();
    Invoke(hazard_names::SetMove, 1.0f);
}

void MovePlane::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(level_names::PlayerTag)) return;
    if (other->gameObject() == target.Get()) target = nullptr;
}

void MovePlane::SetMove() {
    if (idle_) return;
    // Aiming at waypoint 0 while standing on it would end a riderless trip at once. A platform
    // still on its way home keeps index 0.
    if (!move && nowIndex == 0) nowIndex = 1;
    move = true;
}
