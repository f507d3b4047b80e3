#include "game/effects/DriverMan.h"

#include "controls/VirtualInput.h"

void DriverMan::Start() {
    animator = GetComponent<engine::Animator>();
}

void DriverMan::Update() {
    const float h = controls::VirtualInput::GetAxis("Horizontal");
    if (engine::Animator* a = animator.Get()) {
        const char* want = h > 0.0f ? "DriveTurnRight" : h < 0.0f ? "DriveTurnLeft" : "IdleDrive";
        // A fade already heading there is left to finish: started again every
        // frame it would never end.
        const bool there = a->GetCurrentAnimatorStateInfo(0).IsName(want) ||
                           (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).IsName(want));
        if (!there) a->CrossFade(want, 0.1f);
    }
    oldAxis = h;
}
