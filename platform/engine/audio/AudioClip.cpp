/*
 * Builds clips from a WAV file, a JSON stub or plain values. LoadResource picks the file and hands
 * its contents to FromWav or its numbers to Create. FromWav walks the chunks, decodes the samples
 * to floats and then also goes through Create, so the length and format rules there hold for every
 * clip. The sample buffer is attached last and is exposed only as const.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {
namespace {

// Little-endian, so the bytes 44 AC 00 00 give 44100. The caller must make sure that four bytes
// are there. Going through unsigned char keeps a byte of 0x80 or more from sign-extending over the
// higher bits.
uint32_t ReadU32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t ReadU16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float length, int frequency,
                                             int channels) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->SetName(std::move(name));
    if (!std::isfinite(length) || length < 0.0f) {
        Debug::LogError("AudioClip " + clip->GetName() + ": length must be 0 or more seconds.");
        length = 0.0f;
    }
    clip->length_ = length;
    // Zero or negative values fall back to the defaults without a log entry, unlike a bad length.
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    clip->channels_ = channels > 0 ? channels : 1;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    auto fail = [&](const char* why) -> std::unique_ptr<AudioClip> {
        Debug::LogError("AudioClip " + name + ": " + why);
        return nullptr;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail("not a WAV file.");
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    // Each chunk is a four-byte id, a four-byte size and a body. The loop condition guarantees
    // that the eight header bytes can be read; the branches check the body themselves.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint32_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            bits = ReadU16(bytes, body + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format.
            if (format == 0xFFFE && size >= 40 && body + 26 <= bytes.size())
                format = ReadU16(bytes, body + 24);
        } else if (id == "data") {
            // All three stay 0 until a usable "fmt " chunk has been read, so this also catches one
            // that was too short. Past the checks here, frameBytes below cannot be 0.
            if (channels == 0 || rate == 0 || bits == 0) return fail("data before its format.");
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool real = format == 3 && bits == 32;
            if (!pcm && !real) return fail("only PCM and 32-bit float samples are read.");
            if (channels > 8 || rate > 384000) return fail("a format past 8 channels or 384 kHz.");
            // A truncated file plays what it holds.
            uint64_t held = std::min<uint64_t>(size, bytes.size() - body);
            if (held > kMaxDataBytes) return fail("more audio data than a clip may hold.");
            const size_t width = bits / 8u;
            const uint64_t frameBytes = static_cast<uint64_t>(channels) * width;
            // Rounds down to whole frames. In 16-bit stereo a frame is 4 bytes, so 402 held bytes
            // give 100 frames and 200 floats, and the last 2 bytes are dropped. The loop therefore
            // never reads past the held data.
            const uint64_t frames = held / frameBytes;
            auto data = std::make_shared<SampleBuffer>(static_cast<size_t>(frames * channels));
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + body);
            for (size_t i = 0; i < data->size(); ++i, p += width) {
                float v = 0.0f;
                if (real) {
                    uint32_t u = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
                    std::memcpy(&v, &u, 4);
                    // Float files can carry NaN, infinity or values beyond full scale; the first
                    // two become silence and the rest is clamped, which keeps the buffer within
                    // -1..1.
                    if (!std::isfinite(v)) v = 0.0f;
                    v = std::clamp(v, -1.0f, 1.0f);
                } else if (bits == 8) {
                    // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and
                    // 255 gives about 0.992.
                    v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
                } else {
                    // Little-endian signed, sign taken from the top byte.
                    uint32_t u = 0;
                    // Packs the sample into the top bytes of u, so one divisor serves every width.
                    // For 16 bits the shifts are 16 and 24, and the bytes 00 40 become 0x40000000,
                    // which is 0.5. For 24 bits they are 8, 16 and 24, and 00 00 80 becomes -1.
                    for (size_t k = 0; k < width; ++k)
                        u |= static_cast<uint32_t>(p[k]) << (8 * (4 - width + k));
                    v = static_cast<float>(static_cast<int32_t>(u)) / 2147483648.0f;
                }
                (*data)[i] = v;
            }
            // The length comes from the frames actually decoded, not from the size in the header:
            // 22050 frames at 44100 Hz last 0.5 seconds.
            auto clip = Create(std::move(name),
                               static_cast<float>(static_cast<double>(frames) / rate),
                               static_cast<int>(rate), channels);
            clip->data_ = std::move(data);
            return clip;
        }
        // Chunks are padded to an even size, so a body of 5 bytes is stepped over as 6. Without
        // the padding byte the next id would be read one byte early.
        at = body + size + (size & 1u);
    }
    return fail("no audio data.");
}

bool AudioClip::GetData(std::vector<float>& out, int offset) const {
    if (!data_) return false;
    // The offset counts frames while the buffer counts floats: offset 10 in a stereo clip starts
    // at index 20. A negative offset reads from the start.
    const size_t start = offset > 0 ? static_cast<size_t>(offset) * static_cast<size_t>(channels_) : 0;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = start + i < data_->size() ? (*data_)[start + i] : 0.0f;
    return true;
}

std::unique_ptr<AudioClip> AudioClip::LoadResource(std::string_view name) {
    std::error_code error;
    auto wav = Resources::ResourcePath("Resources.Load", name, ".wav");
    if (!wav) return nullptr;
    // An existing WAV file decides the result. If it cannot be read or decoded, the stub is not
    // tried.
    if (std::filesystem::is_regular_file(*wav, error)) {
        auto bytes = Resources::ReadFile(*wav);
        return bytes ? FromWav(std::string(name), *bytes) : nullptr;
    }
    auto stub = Resources::ResourcePath("Resources.Load", name, ".audio.json");
    if (stub && std::filesystem::is_regular_file(*stub, error)) {
        auto text = Resources::ReadFile(*stub);
        if (!text) return nullptr;
        nlohmann::json j =
            JsonInput::Parse(*text).value_or(nlohmann::json::value_t::discarded);
        if (j.is_discarded() || !j.is_object() || !j.contains("length") ||
            !j["length"].is_number()) {
            Debug::LogError("Resources.Load: " + stub->string() +
                            " must be an object with a numeric \"length\".");
            return nullptr;
        }
        // Whole numbers an int holds, or the defaults when absent.
        auto whole = [&j](const char* key, int fallback) -> std::optional<int> {
            auto it = j.find(key);
            if (it == j.end()) return fallback;
            // The range is checked on the double before the cast, since converting a double that
            // an int cannot hold is undefined.
            if (!it->is_number() || !JsonInput::WholeNumberFits<int>(it->get<double>()))
                return std::nullopt;
            return static_cast<int>(it->get<double>());
        };
        auto frequency = whole("frequency", 44100);
        auto channels = whole("channels", 1);
        if (!frequency || !channels) {
            Debug::LogError("Resources.Load: " + stub->string() +
                            " has a frequency or channel count that is not a number.");
            return nullptr;
        }
        // A frequency or channel count of 0 or less gets this far and is replaced by Create.
        return Create(std::string(name), j["length"].get<float>(), *frequency, *channels);
    }
    Debug::LogError("Resources.Load: no audio clip named \"" + std::string(name) + "\" under " +
                    (Resources::Root() / "resources").string());
    return nullptr;
}

}  // namespace engine
