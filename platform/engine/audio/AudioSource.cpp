/*
 * Keeps a source's playback as plain numbers and touches no samples. The Play, Pause and Stop
 * calls set the state, Advance moves it on by scaled time, and SoundingClips reads it out as
 * positions for the mixer. The clip and the one-shots run separately: pausing or ending the clip
 * leaves the one-shots going, while Stop clears both.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

void AudioSource::SetVolume(float value) {
    volume_ = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
}

void AudioSource::SetPitch(float value) {
    // NaN and infinity fall back to normal speed rather than to a limit, so the time computed from
    // the pitch stays finite.
    pitch_ = std::isfinite(value) ? Mathf::Clamp(value, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = AudioSystem::Get()) system->Add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = AudioSystem::Get()) system->Remove(this);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    paused_ = false;
    time_ = 0.0f;
    if (!clip) {
        playing_ = false;
        return;
    }
    playing_ = true;
    delay_ = std::isfinite(delay) ? Mathf::Max(0.0f, delay) : 0.0f;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip || oneShotClip->length() <= 0.0f) return;
    // A one-shot stores the time left, not the time played: a 2 s clip with 0.5 s left is reported
    // at 1.5 s.
    oneShots_.push_back({Ref<AudioClip>(oneShotClip), oneShotClip->length(), volumeScale});
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = clip.Get();
    time_ = c ? Mathf::Clamp(seconds, 0.0f, c->length()) : 0.0f;
}

std::vector<AudioSource::SoundingClip> AudioSource::SoundingClips() const {
    std::vector<SoundingClip> out;
    if (playing_ && !paused_ && delay_ <= 0.0f && clip) out.push_back({clip.Get(), time_, 1.0f, loop, 0});
    int slot = 1;
    for (const OneShot& shot : oneShots_) {
        if (const AudioClip* c = shot.clip.Get())
            out.push_back({c, c->length() - shot.remaining, shot.volumeScale, false, slot});
        // Counted even when the clip is gone, so a slot number matches the place in oneShots_.
        ++slot;
    }
    return out;
}

float AudioSource::GetEffectiveVolume() const {
    return mute ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::Advance(float dt) {
    if (dt <= 0.0f) return;
    const float speed = std::fabs(pitch_);
    // Done before the paused check below, so one-shots move on while the clip is paused or not
    // playing.
    if (!oneShots_.empty()) {
        for (OneShot& shot : oneShots_) shot.remaining -= dt * speed;
        std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.0f || !s.clip; });
    }
    if (!playing_ || paused_) return;
    const AudioClip* c = clip.Get();
    if (!c) {
        playing_ = false;
        return;
    }
    if (delay_ > 0.0f) {
        if (dt < delay_) {
            delay_ -= dt;
            return;
        }
        // Only the rest of the step plays, and the delay ignores pitch: a 0.1 s delay in a 0.25 s
        // step at pitch 2 leaves 0.15 s and moves the clip by 0.3 s.
        dt -= delay_;
        delay_ = 0.0f;
    }
    time_ += dt * speed;
    const float length = c->length();
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // The overshoot is kept: 2.1 s into a 2 s loop becomes 0.1 s.
        time_ = std::fmod(time_, length);
    } else {
        // The clip ends; one-shots on top play on.
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace engine
