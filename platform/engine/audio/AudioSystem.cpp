#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::BeginFrame, [this] { Advance(); });
}

AudioSystem::~AudioSystem() {
    world_.RemoveFrameHook(hook_);
}

AudioSystem& AudioSystem::Install(World& world) {
    if (AudioSystem* existing = world.GetService<AudioSystem>()) return *existing;
    return world.AddService(std::make_unique<AudioSystem>(world));
}

AudioSystem* AudioSystem::Get() {
    World* world = World::Current();
    return world ? &Install(*world) : nullptr;
}

void AudioSystem::Add(AudioSource* source) {
    Ref<AudioSource> ref(source);
    if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioSystem::Remove(AudioSource* source) {
    // Left as an empty slot, swept at the next advance: a source may leave
    // while the list is being advanced.
    Ref<AudioSource> ref(source);
    for (Ref<AudioSource>& s : sources_) {
        if (s == ref) s = Ref<AudioSource>();
    }
}

std::vector<AudioSource*> AudioSystem::sources() const {
    std::vector<AudioSource*> out;
    for (const auto& s : sources_) {
        if (AudioSource* source = s.Get()) out.push_back(source);
    }
    return out;
}

void AudioSystem::Advance() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    const float dt = Time::deltaTime();
    // By index up to the count at the start: advancing never adds sources,
    // and one that leaves meanwhile only empties its slot.
    const size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i) {
        AudioSource* source = sources_[i].Get();
        if (!source || (listenerPaused && !source->ignoreListenerPause)) continue;
        source->Advance(dt);
    }
}

}  // namespace engine
