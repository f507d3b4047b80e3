/*
 * Plays the songs of one playlist in order through a single audio source. StartPlaylist begins at
 * song 0, and Update polls the source each frame and moves on once it falls silent. The state
 * tells a finished song from a paused or stopped one. The playlist is looked up by name in the
 * owner's settings each time, so no pointer into them is kept between calls.
 */
#include "audiomanager/PlaylistController.h"

#include "audiomanager/AudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace audiomanager {

void PlaylistController::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source_ = source;
}

engine::AudioSource* PlaylistController::source() const {
    return source_.Get();
}

// True means the name was found, not that a song is audible: PlaySong may still stop an empty
// list. A missing owner is reported like an unknown name.
bool PlaylistController::StartPlaylist(std::string_view name) {
    AudioManager* owner = owner_.Get();
    const PlaylistSettings* playlist = owner ? owner->settings().FindPlaylist(name) : nullptr;
    if (!playlist) {
        engine::Debug::LogError("AudioManager: no playlist named \"" + std::string(name) + "\".");
        return false;
    }
    playlistName_ = playlist->name;
    failedInARow_ = 0;
    state_ = State::Playing;
    PlaySong(0);
    return true;
}

// The index must be within the list; callers pass 0 or a value already checked against the size,
// and the empty list is caught here.
void PlaylistController::PlaySong(int index) {
    engine::AudioSource* source = source_.Get();
    AudioManager* owner = owner_.Get();
    const PlaylistSettings* playlist =
        owner ? owner->settings().FindPlaylist(playlistName_) : nullptr;
    if (!source || !playlist || playlist->songs.empty()) {
        if (playlist && playlist->songs.empty()) {
            engine::Debug::LogError("AudioManager: playlist \"" + playlistName_ +
                                    "\" has no songs.");
        }
        StopPlaylist();
        return;
    }
    songIndex_ = index;
    const SongSettings& song = playlist->songs[static_cast<size_t>(index)];
    songVolume_ = song.volume;
    source->clip = engine::Resources::Load<engine::AudioClip>(song.clip);
    // A looping source would never fall silent, and Update would never reach the next song.
    source->loop = false;
    // Set before Play so the song does not start at the previous song's volume.
    ApplyVolume();
    source->Play();
    // Update retries with the next song after a failure. In a looping list of 2 unplayable songs
    // the count goes 1, 2, 3, and 3 > 2 stops it instead of cycling forever.
    failedInARow_ = source->isPlaying() ? 0 : failedInARow_ + 1;
    if (failedInARow_ > static_cast<int>(playlist->songs.size())) {
        engine::Debug::LogError("AudioManager: playlist \"" + playlistName_ +
                                "\" has no song that can play.");
        StopPlaylist();
    }
}

void PlaylistController::ApplyVolume() {
    engine::AudioSource* source = source_.Get();
    AudioManager* owner = owner_.Get();
    if (source && owner) source->SetVolume(songVolume_ * owner->playlistMasterVolume());
}

void PlaylistController::PausePlaylist() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (engine::AudioSource* source = source_.Get()) source->Pause();
}

void PlaylistController::ResumePlaylist() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (engine::AudioSource* source = source_.Get()) source->UnPause();
}

void PlaylistController::StopPlaylist() {
    state_ = State::Stopped;
    if (engine::AudioSource* source = source_.Get()) source->Stop();
}

void PlaylistController::Update() {
    if (state_ != State::Playing) return;
    // Repeated each frame so a changed master volume reaches the current song: 0.5 for the song
    // and 0.8 for the master give 0.4.
    ApplyVolume();
    engine::AudioSource* source = source_.Get();
    if (!source || source->isPlaying()) return;
    AudioManager* owner = owner_.Get();
    const PlaylistSettings* playlist =
        owner ? owner->settings().FindPlaylist(playlistName_) : nullptr;
    if (!playlist) {
        StopPlaylist();
        return;
    }
    // With 3 songs, index 2 gives 3, which wraps to 0 in a looping list and stops any other.
    int next = songIndex_ + 1;
    if (next >= static_cast<int>(playlist->songs.size())) {
        if (!playlist->loop) {
            StopPlaylist();
            return;
        }
        next = 0;
    }
    PlaySong(next);
}

}  // namespace audiomanager
