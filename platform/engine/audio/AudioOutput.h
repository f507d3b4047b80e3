#pragma once
// The world's sound card: an SDL audio device fed by a mixer. Once a frame,
// on the main thread, it lists every playing source's sounding clips with
// their volume, pitch, loop and position and hands that list to the mixer;
// the device's callback only ever calls the mixer. Without a device (none
// there, or none wanted) the run is silent, with one logged line. A
// service of the world.

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace engine {

class AudioOutput {
public:
    // Opens the default device; a failure is logged and leaves it silent.
    explicit AudioOutput(World& world);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    static AudioOutput& Install(World& world);
    static AudioOutput* Get();

    bool open() const { return device_ != 0; }
    AudioMixer& mixer() { return *mixer_; }
    // Builds this frame's voice list and hands it over; the frame hook.
    void Update();

private:
    World& world_;
    World::HookId hook_ = 0;
    std::unique_ptr<AudioMixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine
