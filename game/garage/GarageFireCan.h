#pragma once
// Showroom decoration: fires its particle effects with a sound each time
// the garage page refreshes.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/MonoBehaviour.h"

namespace notify {
class Notification;
}

class GarageFireCan : public engine::MonoBehaviour {
public:
    static constexpr float kBurstSeconds = 0.5f;

    std::vector<engine::Ref<engine::ParticleSystem>> list;

    void Start() override;
    void PlayFire(notify::Notification* note);
};
