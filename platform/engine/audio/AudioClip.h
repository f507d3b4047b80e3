#pragma once
// A sound asset: its name and how long it plays. There is no mixer here,
// so a clip is its length and format only; loaded by name from the assets
// root as a WAV file (length read from its header) or as a small JSON
// stub "<name>.audio.json": {"length": 1.5, "frequency": 44100,
// "channels": 2}.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    // A length below 0 or not finite is stored as 0, with a logged error.
    static std::unique_ptr<AudioClip> Create(std::string name, float length, int frequency = 44100,
                                             int channels = 1);

    // Seconds at pitch 1.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }

    // The loader Resources uses for AudioClip: resources/<name>.wav, else
    // resources/<name>.audio.json. None, with a logged error, when neither
    // exists or the file is malformed.
    static std::unique_ptr<AudioClip> LoadResource(std::string_view name);
    // Reads the length and format from a WAV file's header; none (logged)
    // for anything that is not a PCM WAV file.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);

private:
    AudioClip() = default;

    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
};

}  // namespace engine
