#pragma once
// Plays the UI sounds of one object: its show and hide tweens send
// "ZORUUIShow" and "ZORUUIHide" to the object by method name, and this
// component answers each with its sound group. An empty name plays
// nothing.

#include <string>

#include "engine/routine/MonoBehaviour.h"

namespace audiomanager {

class EventSounds : public engine::MonoBehaviour {
public:
    std::string showSound;
    std::string hideSound;
    float volume = 1.0f;

    void ZORUUIShow();
    void ZORUUIHide();
};

}  // namespace audiomanager
