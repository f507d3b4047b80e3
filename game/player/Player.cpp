/*
 * Each frame reads the two input axes, builds a velocity from forward input and accumulated fall,
 * turns the object and moves the controller. Boarding triggers call GetIn and GetOut from outside,
 * which switch the whole object off and on around a ride. Without a character controller, Update
 * logs once and does nothing more.
 */
#include "game/player/Player.h"

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/player/PlayerNames.h"

using engine::Quaternion;
using engine::Vector3;

void Player::Start() {
    if (!controller) controller = GetComponent<engine::CharacterController>();
}

void Player::ChangeState(PlayerState newState) {
    // Update calls this every frame, so an unchanged state must not set the animator trigger
    // again.
    if (newState == state) return;
    state = newState;
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(state == PlayerState::walk ? player_names::WalkTrigger
                                                 : player_names::StandTrigger);
}

void Player::GetIn() {
    isRiding = true;
    moveDirection = Vector3::zero;
    ChangeState(PlayerState::stand);
    gameObject()->SetActive(false);
}

void Player::GetOut(const Vector3& where) {
    isRiding = false;
    moveDirection = Vector3::zero;
    // Placed before it is shown, so the walker does not appear for a moment where it boarded.
    transform()->SetPosition(where);
    gameObject()->SetActive(true);
}

void Player::Update() {
    engine::CharacterController* cc = controller.Get();
    if (!cc) {
        if (!reported_)
            engine::Debug::LogError("Player: " + name() + " has no character controller; it stays put.");
        reported_ = true;
        return;
    }
    // Control latches: once the bay has succeeded, hasControl stays true and the bay is not asked
    // again.
    if (!hasControl) {
        const ParkArea* bay = controlBay.Get();
        if (bay && bay->succeed) hasControl = true;
    }
    const bool listens = hasControl && !isRiding;
    const float dt = engine::Time::deltaTime();
    const float v = listens ? controls::VirtualInput::GetAxis("Vertical") : 0.0f;
    float h = listens ? controls::VirtualInput::GetAxis("Horizontal") : 0.0f;

    // On the ground the fall starts over, so stepping off a ledge does not
    // drop at the speed gathered while standing.
    const float fall = cc->isGrounded() ? 0.0f : moveDirection.y;
    moveDirection = Vector3(0.0f, fall, 0.0f) + transform()->forward() * (v * speed);
    // Gravity also acts on the ground: with 20 and a 0.02 s frame the vertical speed is -0.4,
    // which keeps pressing the walker down.
    moveDirection.y -= gravity * dt;

    if (engine::Transform* b = body.Get()) {
        // The body turns a share of the remaining way per frame, 0.1 at 0.02 s; the clamp makes
        // frames of 0.2 s or longer finish the turn without overshooting.
        const float t = engine::Mathf::Clamp01(dt * 5.0f);
        if (v > 0.0f)
            b->SetLocalRotation(Quaternion::Lerp(b->localRotation(), Quaternion::identity, t));
        else if (v < 0.0f)
            b->SetLocalRotation(
                Quaternion::Lerp(b->localRotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f), t));
    }
    // Steering is mirrored when backing up. Forward was read before this rotation, so a turn bends
    // the path from the next frame on.
    if (v < 0.0f) h = -h;
    transform()->Rotate(Vector3::up, h * 100.0f * dt);
    ChangeState(v != 0.0f || h != 0.0f ? PlayerState::walk : PlayerState::stand);
    cc->Move(moveDirection * dt);
}
