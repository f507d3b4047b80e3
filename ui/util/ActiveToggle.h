#pragma once
// Switching an object's own active flag only when it differs, so objects
// already in the wanted state see no enable or disable hooks. A missing
// object is skipped.

#include "engine/core/GameObject.h"

inline void ToggleOjectActive(engine::GameObject* target, bool flag) {
    if (target && target->activeSelf() != flag) target->SetActive(flag);
}
