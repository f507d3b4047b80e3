#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace engine {
namespace {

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
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->SetName(std::move(name));
    if (!std::isfinite(length) || length < 0.0f) {
        Debug::LogError("AudioClip " + clip->GetName() + ": length must be 0 or more seconds.");
        length = 0.0f;
    }
    clip->length_ = length;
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
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        uint32_t size = ReadU32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            bits = ReadU16(bytes, body + 14);
        } else if (id == "data") {
            if (channels == 0 || rate == 0 || bits == 0) return fail("data before its format.");
            // A truncated file plays what it holds.
            uint64_t held = std::min<uint64_t>(size, bytes.size() - body);
            uint64_t frameBytes = static_cast<uint64_t>(channels) * ((bits + 7u) / 8u);
            double seconds = static_cast<double>(held / frameBytes) / rate;
            return Create(std::move(name), static_cast<float>(seconds), static_cast<int>(rate),
                          channels);
        }
        at = body + size + (size & 1u);
    }
    return fail("no audio data.");
}

std::unique_ptr<AudioClip> AudioClip::LoadResource(std::string_view name) {
    std::error_code error;
    auto wav = Resources::ResourcePath("Resources.Load", name, ".wav");
    if (!wav) return nullptr;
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
        return Create(std::string(name), j["length"].get<float>(), *frequency, *channels);
    }
    Debug::LogError("Resources.Load: no audio clip named \"" + std::string(name) + "\" under " +
                    (Resources::Root() / "resources").string());
    return nullptr;
}

}  // namespace engine
