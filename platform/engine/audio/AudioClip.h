#pragma once
// A sound asset: its name, how long it plays, its format and its samples.
// Loaded by name from the assets root as a WAV file (PCM of 8, 16, 24 or
// 32 bits, or 32-bit float), or as a silent JSON stub "<name>.audio.json":
// {"length": 1.5, "frequency": 44100, "channels": 2}. Samples are kept as
// floats in -1..1, channels interleaved, in one immutable buffer that the
// mixer may share across threads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    using SampleBuffer = std::vector<float>;
    // Null for a silent clip (a stub, or one made by Create).
    const std::shared_ptr<const SampleBuffer>& sampleData() const { return data_; }
    // Copies interleaved samples from sample frame `offset` on into `out`
    // (as many as fit, zeros past the end); false for a silent clip.
    bool GetData(std::vector<float>& out, int offset) const;
    // Data chunks past this many bytes are refused.
    static constexpr size_t kMaxDataBytes = 64u << 20;

    // The loader Resources uses for AudioClip: resources/<name>.wav, else
    // resources/<name>.audio.json. None, with a logged error, when neither
    // exists or the file is malformed.
    static std::unique_ptr<AudioClip> LoadResource(std::string_view name);
    // Reads a WAV file; none (logged) for anything that is not a PCM or
    // float WAV file.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);

private:
    AudioClip() = default;

    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
    std::shared_ptr<const SampleBuffer> data_;
};

}  // namespace engine
