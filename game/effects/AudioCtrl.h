#pragma once
// The engine sound of a boardable vehicle: an idle loop and a running loop
// cross-faded by the throttle and the speed of the vehicle's controller,
// both silent while the game clock stands still. Next to no
// VehicleController it logs an error and disables itself.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/MonoBehaviour.h"
#include "game/vehicle/VehicleController.h"

class AudioCtrl : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioClip> lowClip;
    engine::Ref<engine::AudioClip> hightClip;
    float motoPitch = 0.6f;
    float maxPitch = 0.6f;
    engine::Ref<engine::AudioSource> motoSound;
    engine::Ref<engine::AudioSource> runSound;
    engine::Ref<VehicleController> car;
    // Current pitch of the running loop.
    float pitch = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::AudioSource* AddLoop(const engine::Ref<engine::AudioClip>& clip);
};
