#pragma once
// The walking character: a character controller moved forward and back on
// "Vertical", turned on "Horizontal", falling under its own gravity (the
// fall speed starts again from 0 whenever it stands on the ground), with a
// stand/walk animation. It ignores input until its bay hands it control and
// while it rides a vehicle; a ride hides it, and getting out puts it back
// at the given spot.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Animator.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/objects/ParkArea.h"

class Player : public engine::MonoBehaviour {
public:
    enum class PlayerState { stand = 0, walk = 1 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Transform> body;
    // Metres per second at full input.
    float speed = 6.0f;
    // Metres per second squared.
    float gravity = 20.0f;
    PlayerState state = PlayerState::stand;
    // Metres per second.
    engine::Vector3 moveDirection;
    // The bay whose completion hands the walker control; with none, control
    // is whatever `hasControl` says.
    engine::Ref<ParkArea> controlBay;
    bool hasControl = false;
    bool isRiding = false;

    void ChangeState(PlayerState newState);
    // Boarding hides the walker; getting out shows it again at `where`.
    void GetIn();
    void GetOut(const engine::Vector3& where);

    void Start() override;
    void Update() override;

private:
    bool reported_ = false;
};
