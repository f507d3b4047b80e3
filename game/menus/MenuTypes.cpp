/*
 * Binds the components' fields and methods to string names in the type registry, for use by code
 * that knows them only by name.
 */
#include "game/menus/MenuTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/BGMStayCtrl.h"
#include "game/menus/SoundOpenClose.h"
#include "game/menus/SoundSetting.h"
#include "notify/NotificationNames.h"

void RegisterMenuTypes(engine::TypeRegistry& registry) {
    using engine::MonoBehaviour;
    registry.Register<SoundSetting, MonoBehaviour>("SoundSetting")
        .Field("debugLog", &SoundSetting::debugLog)
        .Field("addChangeEventListener", &SoundSetting::addChangeEventListener)
        .Field("music", &SoundSetting::music)
        .Field("sound", &SoundSetting::sound)
        .Method("OnSound", &SoundSetting::OnSound)
        .Method("OnMusic", &SoundSetting::OnMusic)
        .Method("OnSoundToggle", &SoundSetting::OnSoundToggle)
        .Method("OnMusicToggle", &SoundSetting::OnMusicToggle)
        .Method("OnBack", &SoundSetting::OnBack)
        .Method("Init", &SoundSetting::Init)
        .Method("FreshState", &SoundSetting::FreshState)
        .Method("FreshStaticList", &SoundSetting::FreshStaticList);
    // SoundOpenClose gives AddObserver only these constants and no method, so registering the
    // handlers under the same constants keeps the two in step.
    registry.Register<SoundOpenClose, MonoBehaviour>("SoundOpenClose")
        .Method("SearchAudioSources", &SoundOpenClose::SearchAudioSources)
        .Method(notify::names::CloseAudioSource, &SoundOpenClose::CloseAudioSource)
        .Method(notify::names::OpenAudioSource, &SoundOpenClose::OpenAudioSource);
    // BGMStayCtrl::Start invokes "PlayBGM" by this spelling, so renaming the method means changing
    // both strings.
    registry.Register<BGMStayCtrl, MonoBehaviour>("BGMStayCtrl")
        .Field("MusicName", &BGMStayCtrl::MusicName)
        .Method("PlayBGM", &BGMStayCtrl::PlayBGM);
}
