#pragma once
// Plays the audio manager's playlists: one list at a time, song after
// song on its own audio source, starting over at the end of a looping
// list. Its playing state and current list name are what music code asks
// before starting a list, so music runs on across scenes that want the
// same list.

#include <string>
#include <string_view>

#include "engine/routine/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace audiomanager {

class AudioManager;

class PlaylistController : public engine::MonoBehaviour {
public:
    enum class State { Stopped, Playing, Paused };

    // Playing means neither stopped nor paused.
    bool isPlaying() const { return state_ == State::Playing; }
    State state() const { return state_; }
    // Empty until a list has started.
    const std::string& currentPlaylistName() const { return playlistName_; }
    int songIndex() const { return songIndex_; }

    // From its first song. An unknown name logs an error and changes
    // nothing.
    bool StartPlaylist(std::string_view name);
    void PausePlaylist();
    // Resumes a paused list; nothing otherwise.
    void ResumePlaylist();
    void StopPlaylist();

    engine::AudioSource* source() const;
    void Update() override;

protected:
    void Awake() override;

private:
    friend class AudioManager;
    void PlaySong(int index);
    void ApplyVolume();

    engine::Ref<AudioManager> owner_;
    engine::Ref<engine::AudioSource> source_;
    State state_ = State::Stopped;
    std::string playlistName_;
    int songIndex_ = 0;
    float songVolume_ = 1.0f;
    int failedInARow_ = 0;
};

}  // namespace audiomanager
