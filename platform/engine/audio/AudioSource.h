#pragma once
// A sound player on a scene object. It plays its clip (looping or once),
// one-shot clips on top, and keeps time on the game clock: a clip of 2 s at
// pitch 2 plays for 1 s of scaled time and stands still while time is
// frozen. The audio output mixes what SoundingClips() reports each frame;
// headless runs hear nothing.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    // Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake = true;
    // Keeps playing while the listener is paused.
    bool ignoreListenerPause = false;
    // 0 is 2D, 1 fully 3D.
    float spatialBlend = 0.0f;
    int priority = 128;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    float volume() const { return volume_; }
    // Held within 0..1.
    void SetVolume(float value);
    float pitch() const { return pitch_; }
    // Held within -3..3; the clip plays at |pitch| times its speed.
    void SetPitch(float value);

    // From the start; a playing source starts over. Nothing plays without
    // a clip.
    void Play();
    // Starts after `delay` scaled seconds; counts as playing meanwhile.
    void PlayDelayed(float delay);
    void Pause();
    // Resumes a paused source where it stood; nothing otherwise.
    void UnPause();
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    // Plays `oneShotClip` once alongside whatever plays; volumeScale
    // multiplies the source's volume for it.
    void PlayOneShot(const AudioClip* oneShotClip, float volumeScale = 1.0f);

    // True while the clip is scheduled or playing (not paused), or while a
    // one-shot plays.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Clamped to the clip's length.
    void SetTime(float seconds);
    // The loudness a presenter would use: volume times the listener's,
    // 0 while muted.
    float GetEffectiveVolume() const;

    // What sounds now, for the mixer: the clip (unless paused or still
    // waiting out a delay) and each one-shot, with seconds played so far.
    struct SoundingClip {
        const AudioClip* clip = nullptr;
        float position = 0.0f;
        float volumeScale = 1.0f;
        bool loop = false;
        // 0 for the source's clip, 1.. for its one-shots in order.
        int slot = 0;
    };
    std::vector<SoundingClip> SoundingClips() const;

    // Moves playback on by `dt` scaled seconds; the audio system calls it.
    void Advance(float dt);

protected:
    void OnEnable() override;
    // A source switched off stops.
    void OnDisable() override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        float remaining = 0.0f;
        float volumeScale = 1.0f;
    };

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
