#pragma once
// Puts a copy of a template in its object's place (same world position and
// rotation, same parent) as soon as it is created, and removes its own
// object.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Replace : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> replaceObj;

protected:
    void Awake() override;
};
