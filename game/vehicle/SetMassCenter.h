#pragma once
// Puts a rigid body's centre of mass where a marker object sits and gives
// the body an extra pull downward while it is awake.

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SetMassCenter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> center;

    void Start() override;
    void FixedUpdate() override;
};
