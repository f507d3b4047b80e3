#pragma once
// The engine's video player as a model: it keeps the settings, the source,
// the play state and the audio-track routing that scripts set and read,
// but decodes nothing, so it has no frames, no texture and no audio tracks
// of its own. Play of a URL opens only a local file that exists ("file://"
// links or plain paths); anything else is reported through errorReceived
// and a logged error, and the player stays stopped.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/image/Texture2D.h"

namespace engine {

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };

const char* VideoAudioOutputModeName(VideoAudioOutputMode mode);

class VideoPlayer : public Behaviour {
public:
    VideoSource source = VideoSource::VideoClip;
    std::string url;
    // Playing starts when the player is enabled.
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool isLooping = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;

    void Play();
    void Pause();
    void Stop();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isPrepared() const { return prepared_; }
    float playbackSpeed() const { return playbackSpeed_; }
    // Held within 0..10.
    void SetPlaybackSpeed(float speed);

    // Nothing is decoded: no texture, no frames, no picture size.
    Texture2D* texture() const { return nullptr; }
    int64_t frame() const { return -1; }
    uint64_t frameCount() const { return 0; }
    uint32_t width() const { return 0; }
    uint32_t height() const { return 0; }
    uint16_t audioTrackCount() const { return 0; }

    uint16_t controlledAudioTrackCount() const { return controlledTracks_; }
    // At most 64 tracks, as many as a file may carry.
    void SetControlledAudioTrackCount(uint16_t count);
    void SetTargetAudioSource(uint16_t track, AudioSource* target);
    AudioSource* GetTargetAudioSource(uint16_t track) const;

    // Raised with the reason when Play cannot open the source.
    Event<const std::string&> errorReceived;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    static std::string LocalPath(const std::string& url);

    bool playing_ = false;
    bool paused_ = false;
    bool prepared_ = false;
    std::string preparedUrl_;
    float playbackSpeed_ = 1.0f;
    uint16_t controlledTracks_ = 0;
    std::vector<Ref<AudioSource>> targets_;
};

}  // namespace engine
