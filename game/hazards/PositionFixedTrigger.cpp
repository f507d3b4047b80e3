/*
 * Entering cars are filtered by name and by the front volume, then remembered in `target`, which
 * Update reads and the exit clears. Both the entry and the timed check straighten the car through
 * Align, but the entry alone also redirects its velocity.
 */
#include "game/hazards/PositionFixedTrigger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/hazards/HazardNames.h"

using engine::Vector3;

namespace {

constexpr float kStraightEnough = 30.0f;
constexpr float kCheckEvery = 0.1f;

// Drops the height, so a slope under the car does not count as being off course.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}

}  // namespace

void PositionFixedTrigger::Start() {
    if (!frontTrigger) {
        engine::Debug::LogError("PositionFixedTrigger " + gameObject()->name() +
                                ": no frontTrigger; the guide stays idle.");
        idle_ = true;
    }
}

void PositionFixedTrigger::Align(engine::Transform* car) const {
    const engine::Transform* guide = transform();
    Vector3 euler = car->eulerAngles();
    euler.y = guide->eulerAngles().y;
    car->SetEulerAngles(euler);
    // In the guide's space x is the sideways offset: a car at local (1.5, 0, 4) moves to (0, 0, 4)
    // and keeps its distance along the lane.
    Vector3 local = guide->InverseTransformPoint(car->position());
    local.x = 0.0f;
    car->SetPosition(guide->TransformPoint(local));
}

void PositionFixedTrigger::OnTriggerEnter(engine::Collider* other) {
    if (idle_ || !other) return;
    ParkTriger* front = frontTrigger.Get();
    if (!front) return;
    engine::Transform* root = other->transform()->root();
    if (root->gameObject()->name().find(hazard_names::SmallCar) == std::string::npos) return;
    if (front->hitCount != 0) return;
    // Stored before the angle test, so with `keep` a car that came in too crooked can still be
    // aligned once it has straightened.
    target = root;
    if (Vector3::Angle(other->transform()->forward(), transform()->forward()) >= kStraightEnough) return;
    Align(root);
    if (auto* body = root->GetComponent<engine::Rigidbody>()) {
        const float carSpeed = body->velocity().magnitude();
        body->SetAngularVelocity(Vector3::zero);
        // Align has turned the car, so its speed is pointed along the new heading; the old
        // velocity would push it sideways.
        body->SetVelocity(root->forward() * carSpeed);
    }
}

void PositionFixedTrigger::Update() {
    if (idle_ || !keep) return;
    engine::Transform* car = target.Get();
    if (!car) return;
    times -= engine::Time::deltaTime();
    if (times >= 0.0f) return;
    if (Vector3::Angle(Flat(car->forward()), Flat(transform()->forward())) < kStraightEnough) Align(car);
    times = kCheckEvery;
}

void PositionFixedTrigger::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    if (other->transform()->root() == target.Get()) target = nullptr;
}
