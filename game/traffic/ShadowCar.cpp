/*
 * Replays the recorded positions with two clocks: FixedUpdate counts physics steps to pick the
 * segment, while Update moves the car towards that segment's end every frame. Advance is the one
 * place that changes the segment, its ends and its speed together.
 */
#include "game/traffic/ShadowCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

using engine::Vector3;

void ShadowCar::Start() {
    const int32_t count = static_cast<int32_t>(positions.size());
    // The start index needs an entry after it: with 5 positions, 0 to 3 are accepted.
    if (count < 2 || nowIndex < 0 || nowIndex >= count - 1) {
        engine::Debug::LogError("ShadowCar " + gameObject()->name() +
                                ": needs at least two recorded positions ahead; the replay stays idle.");
        idle_ = true;
        return;
    }
    transform()->SetPosition(positions[static_cast<size_t>(nowIndex)]);
    Advance();
}

bool ShadowCar::Advance() {
    if (nowIndex + 1 >= static_cast<int32_t>(positions.size())) return false;
    oldTarget = positions[static_cast<size_t>(nowIndex)];
    ++nowIndex;
    nowTarget = positions[static_cast<size_t>(nowIndex)];
    // A segment thus takes half a second whatever its length, which equals 25 steps of 0.02 s; 3
    // units give a speed of 6.
    speed = 2.0f * Vector3::Distance(oldTarget, nowTarget);
    return true;
}

void ShadowCar::Update() {
    if (idle_) return;
    engine::Transform* self = transform();
    self->SetPosition(Vector3::MoveTowards(self->position(), nowTarget, speed * engine::Time::deltaTime()));
}

void ShadowCar::FixedUpdate() {
    if (idle_) return;
    // Counting from 0, the 25th call finds 24 here and goes on to the next segment.
    if (jicount++ != kStepsPerSegment - 1) return;
    jicount = 0;
    // At the last recorded position the car stays where it is.
    Advance();
}
