/*
 * Forwards the static volume and pause settings to the current AudioSystem, which stores them.
 * Without one, the getters report full volume and not paused, and the setters do nothing.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Get();
    return system ? system->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float value) {
    if (AudioSystem* system = AudioSystem::Get()) {
        // 1.7 is stored as 1 and -0.5 as 0; NaN gives 1.
        system->listenerVolume = std::isfinite(value) ? Mathf::Clamp01(value) : 1.0f;
    }
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Get();
    return system && system->listenerPaused;
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Get()) system->listenerPaused = paused;
}

}  // namespace engine
