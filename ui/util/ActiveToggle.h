#pragma once
// Switching an object's own active flag only when it differs, so objects
// already in the wanted state see no enable or disable hooks. A missing
// object is skipped. The UI framework, the widget conflict reaction and the
// game's unlock panel all switch objects this way.

#include <vector>

#include "engine/core/GameObject.h"

inline void ToggleOjectActive(engine::GameObject* target, bool flag) {
    if (target && target->activeSelf() != flag) target->SetActive(flag);
}

inline void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& targets,
                              bool flag) {
    for (const auto& target : targets) ToggleOjectActive(target.Get(), flag);
}
