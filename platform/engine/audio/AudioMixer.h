#pragma once
// Mixes the voices the game is playing into interleaved stereo floats. The
// main thread hands it the whole list of sounding voices once a frame
// (SetVoices); the audio thread pulls samples (Mix). Voices carry their own
// shared sample buffers, so the audio thread touches no engine object. A
// voice that was already sounding keeps its own running position, so
// frames of different lengths do not make it stutter; a jump of more than
// a few frames (a seek, a restart) is followed.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct MixVoice {
    // Stable while the same sound plays (source and slot).
    uint64_t key = 0;
    std::shared_ptr<const std::vector<float>> samples;
    int channels = 1;
    int frequency = 44100;
    float volume = 1.0f;
    // Playback speed; the sound's own rate times this.
    float pitch = 1.0f;
    bool loop = false;
    // Seconds into the sound.
    double position = 0.0;
};

class AudioMixer {
public:
    explicit AudioMixer(int outputFrequency = 44100);

    // Main thread: the voices sounding from now on; voices left out stop.
    void SetVoices(std::vector<MixVoice> voices);
    // Audio thread: `frames` stereo frames into `out` (2 x frames floats).
    void Mix(float* out, int frames);
    // Frames mixed so far with any voice sounding (for tests and the
    // frame-time overlay).
    uint64_t audibleFrames() const;

private:
    struct Playing {
        MixVoice voice;
        double frame = 0.0;  // in the sound's own frames
        bool ended = false;
    };

    const int outputFrequency_;
    mutable std::mutex mutex_;
    std::vector<MixVoice> pending_;
    bool hasPending_ = false;
    std::vector<Playing> playing_;
    uint64_t audibleFrames_ = 0;
};

}  // namespace engine
