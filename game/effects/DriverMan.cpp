#include "game/effects/DriverMan.h"

#include "controls/VirtualInput.h"

void DriverMan::Start() {
    animator = GetComponent<engine::Animator>();
}

void DriverMan::Update() {
    const float h = controls::VirtualInput::GetAxis("Horizontal");
    if (engine::Animator* a = animator.Get()) {
        const char* want = h > 0.0f ? "DriveTurnRight" : h < 0.0f ? "DriveTurnLeft" : "IdleDrive";
        if (!a->GetCurrentAnimatorStateInfo(0).IsName(want)) a->CrossFade(want, 0.1f);
    }
    oldAxis = h;
}
