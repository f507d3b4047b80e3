/*
 * Makes audio clips loadable by name through Resources and describes AudioSource and AudioListener
 * to the type registry, both with Behaviour as their base.
 */
#include "engine/audio/EngineAudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterEngineAudioTypes(TypeRegistry& registry) {
    Resources::RegisterLoader<AudioClip>(
        [](std::string_view name) -> Resources::Asset { return AudioClip::LoadResource(name); });
    // Behaviour::Invoke looks methods up in the registry and the cloner copies the fields
    // registered there, so a new member has to be added here to take part. Volume and pitch are
    // registered with their setters, which hold the limits.
    registry.Register<AudioSource, Behaviour>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("priority", &AudioSource::priority)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
    // Registered by name and base alone, with no fields or methods of its own.
    registry.Register<AudioListener, Behaviour>("AudioListener");
}

}  // namespace engine
