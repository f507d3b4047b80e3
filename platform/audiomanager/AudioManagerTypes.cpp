/*
 * Makes the audio components known to the engine by name, with the fields and methods that can be
 * reached that way, and creates the manager object on demand.
 */
#include "audiomanager/AudioManagerTypes.h"

#include "audiomanager/AudioManager.h"
#include "audiomanager/EventSounds.h"
#include "audiomanager/PlaylistController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "notify/NotificationNames.h"

namespace audiomanager {

void RegisterAudioManagerTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    registry.Register<AudioManager, MonoBehaviour>("AudioManager")
        .Field("settingsName", &AudioManager::settingsName)
        .Field("persistBetweenScenes", &AudioManager::persistBetweenScenes);
    registry.Register<PlaylistController, MonoBehaviour>("PlaylistController");
    registry.Register<EventSounds, MonoBehaviour>("EventSounds")
        .Field("showSound", &EventSounds::showSound)
        .Field("hideSound", &EventSounds::hideSound)
        .Field("volume", &EventSounds::volume)
        .Method(notify::methods::ZORUUIShow, &EventSounds::ZORUUIShow)
        .Method(notify::methods::ZORUUIHide, &EventSounds::ZORUUIHide);
}

AudioManager* Install(engine::World& world, const std::string& settingsName) {
    (void)world;  // objects go to the world's active scene, then persist
    // An existing manager is returned as it is; settingsName is not applied to it.
    if (AudioManager* existing = AudioManager::Instance()) return existing;
    auto* go = engine::GameObject::Create("AudioManager");
    // The object is inactive while the component is added, so Awake waits for SetActive(true) and
    // finds the name set here; on an active object it would run with the default name.
    go->SetActive(false);
    auto* manager = go->AddComponent<AudioManager>();
    manager->settingsName = settingsName;
    go->SetActive(true);
    return AudioManager::Instance();
}

}  // namespace audiomanager
