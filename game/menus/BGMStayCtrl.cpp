/*
 * Logs the system language, then hands MusicName to SoundSetting 0.1 s later through an Invoke by
 * name.
 */
#include "game/menus/BGMStayCtrl.h"

#include "engine/device/Application.h"
#include "engine/log/Debug.h"
#include "game/menus/SoundSetting.h"

void BGMStayCtrl::Start() {
    engine::Debug::Log(engine::ToString(engine::Application::systemLanguage()));
    Invoke("PlayBGM", 0.1f);
}

void BGMStayCtrl::PlayBGM() {
    SoundSetting::StartPlaylist(MusicName);
}
