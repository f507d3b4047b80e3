#pragma once
// The audio state of one world: the live audio sources and the listener's
// volume and pause. At the start of every frame it moves each playing
// source on by the frame's scaled time. A service of the world, made on
// first use.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Install(World& world);
    // The current world's, made on first use; null without a world.
    static AudioSystem* Get();

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    // Live, enabled sources in the order they were enabled.
    std::vector<AudioSource*> sources() const;

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

private:
    void Advance();

    World& world_;
    World::HookId hook_ = 0;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
