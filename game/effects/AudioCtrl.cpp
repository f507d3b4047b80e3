/*
 * Plays two looping sources on the vehicle's own object and fades between them every frame. Start
 * finds the controller, creates both sources and sets the idle pitch once. Update then derives the
 * volumes and the running loop's pitch from the throttle and the body's speed.
 */
#include "game/effects/AudioCtrl.h"

#include "controls/VirtualInput.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "ui/time/TimeManager.h"

using engine::Mathf;

engine::AudioSource* AudioCtrl::AddLoop(const engine::Ref<engine::AudioClip>& clip) {
    engine::AudioSource* s = gameObject()->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->spatialBlend = 0.5f;
    s->loop = true;
    s->Play();
    return s;
}

void AudioCtrl::Start() {
    car = GetComponent<VehicleController>();
    if (!car) {
        engine::Debug::LogError("AudioCtrl: " + name() +
                                " has no VehicleController; its engine stays silent.");
        SetEnabled(false);
        return;
    }
    motoSound = AddLoop(lowClip);
    runSound = AddLoop(hightClip);
    motoSound->SetPitch(motoPitch);
}

void AudioCtrl::Update() {
    VehicleController* vc = car.Get();
    engine::AudioSource* moto = motoSound.Get();
    engine::AudioSource* run = runSound.Get();
    if (!vc || !moto || !run) return;
    const float dt = engine::Time::deltaTime();
    const float throttle =
        vc->ThrottleAxisName.empty() ? 0.0f : controls::VirtualInput::GetAxis(vc->ThrottleAxisName);
    // A negative throttle counts too, so reversing uses the same speed-based mix.
    if (throttle != 0.0f) {
        const engine::Rigidbody* body = vc->rigibody.Get();
        const float speed = body ? body->velocity().magnitude() : 0.0f;
        pitch = Mathf::Clamp(speed * 0.1f, 0.0f, maxPitch);
        // With maxPitch 0.6, speed 3 gives pitch 0.3 and share 0.5, so both loops head for half
        // volume. From speed 6 the running loop plays alone. The test prevents a division by zero.
        const float share = maxPitch > 0.0f ? pitch / maxPitch : 0.0f;
        // Volumes change by at most 1 per second, so a full fade takes one second.
        run->SetVolume(Mathf::MoveTowards(run->volume(), share, dt));
        moto->SetVolume(Mathf::MoveTowards(moto->volume(), 1.0f - share, dt));
    } else {
        moto->SetVolume(Mathf::MoveTowards(moto->volume(), 1.0f, dt));
        run->SetVolume(Mathf::MoveTowards(run->volume(), 0.0f, dt));
        pitch = Mathf::MoveTowards(pitch, 0.0f, dt);
    }
    run->SetPitch(pitch);
    // This must come after the fades, which would otherwise write the volumes again. When the
    // clock resumes, both loops fade up from 0.
    if (TimeManager::scale() == 0.0f) {
        moto->SetVolume(0.0f);
        run->SetVolume(0.0f);
    }
}
