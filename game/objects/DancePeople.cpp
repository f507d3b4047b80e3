/*
 * Moves a passenger by steering: Update turns it toward the current path point and steps it along
 * its own facing, while nowPoint advances through walkPoints. WalkToTarget chooses where on the
 * path to begin and switches the walking on. Arrive switches it off and deactivates the object,
 * which is what the bus stop waits for; a missing point leads there too, so it does not hold up
 * the stop.
 */
#include "game/objects/DancePeople.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "game/objects/LevelObjectNames.h"

using engine::Vector3;

namespace {
constexpr float kTurnDegreesPerSecond = 300.0f;
constexpr float kWalkSpeed = 1.0f;
constexpr float kClimbSpeed = 0.3f;
constexpr float kReached = 0.3f;
}  // namespace

void DancePeople::Start() {
    // A random start between 0 and 0.9 of the clip keeps a queue from moving in step.
    if (auto* animator = GetComponent<engine::Animator>())
        animator->Play(level_names::StandState, -1, engine::Random::Range(0.0f, 0.9f));
}

void DancePeople::PlayDance() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(level_names::StandState);
}

void DancePeople::SetSpeed() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->speed = 1.0f;
}

void DancePeople::Arrive() {
    walkToTarget = false;
    gameObject()->SetActive(false);
}

void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
    walkPoints = points;
    engine::Transform* last = points.empty() ? nullptr : points.back().Get();
    if (!last) {
        engine::Debug::LogError("DancePeople " + gameObject()->name() +
                                ": the boarding path has no points; the passenger counts as inside.");
        Arrive();
        return;
    }
    walkToTarget = true;
    if (auto* animator = GetComponent<engine::Animator>())
        animator->CrossFadeInFixedTime(level_names::IdleWalkState, 0.1f);
    const int count = static_cast<int>(points.size());
    // With one point, index 0 is also the last, so Update climbs from the first step.
    if (count == 1) {
        engine::Debug::LogError("DancePeople " + gameObject()->name() +
                                ": the boarding path has one point; the passenger walks straight to it.");
        nowPoint = 0;
        return;
    }
    // On the positive x side of the last point, the passenger stays where it is and walks only the
    // last two points: with 5 points it starts at index 3. Otherwise it is placed on the first
    // point.
    if (last->InverseTransformPoint(transform()->position()).x > 0.0f) {
        nowPoint = count - 2;
    } else if (engine::Transform* first = points.front().Get()) {
        transform()->SetPosition(first->position());
    }
}

void DancePeople::Update() {
    if (!walkToTarget) return;
    const int count = static_cast<int>(walkPoints.size());
    engine::Transform* point = nowPoint >= 0 && nowPoint < count ? walkPoints[nowPoint].Get() : nullptr;
    if (!point) {
        engine::Debug::LogError("DancePeople " + gameObject()->name() +
                                ": a point of the boarding path is gone; the passenger counts as inside.");
        Arrive();
        return;
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();
    const Vector3 target = point->position();
    Vector3 pos = self->position();

    Vector3 flat(target.x - pos.x, 0.0f, target.z - pos.z);
    // Straight above or below the point there is no direction to look in, so the heading is kept.
    if (flat.magnitude() > 1e-6f) {
        const engine::Quaternion wanted = engine::Quaternion::LookRotation(flat);
        engine::Quaternion turned =
            engine::Quaternion::RotateTowards(self->rotation(), wanted, kTurnDegreesPerSecond * dt);
        self->SetRotation(engine::Quaternion::Euler(0.0f, turned.eulerAngles().y, 0.0f));
    }
    // Steps along the facing, not straight at the point, so a turn is walked as a curve: in a
    // frame of 0.02 s it turns up to 6 degrees and moves 0.02 units.
    pos = pos + self->forward() * (kWalkSpeed * dt);
    const bool atLast = nowPoint == count - 1;
    // Toward the last point the height rises steadily, whatever that point's own height; before
    // it, a dt-sized share of the gap is closed, 2% at 0.02 s.
    pos.y = atLast ? pos.y + kClimbSpeed * dt : engine::Mathf::Lerp(pos.y, target.y, dt);
    self->SetPosition(pos);

    const float dx = target.x - pos.x;
    const float dz = target.z - pos.z;
    // Only the horizontal distance decides, so a height not yet matched cannot keep a point from
    // being reached.
    if (std::sqrt(dx * dx + dz * dz) < kReached) {
        ++nowPoint;
        if (nowPoint == count - 1) {
            if (auto* animator = GetComponent<engine::Animator>())
                animator->CrossFadeInFixedTime(level_names::UphillWalkState, 0.5f);
        }
        if (nowPoint >= count) Arrive();
    }
}
