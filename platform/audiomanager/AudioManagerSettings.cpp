/*
 * Turns the JSON text of an audio set-up into plain settings structs, tolerating bad input piece
 * by piece. Load fetches the text and hands it to FromJson, which walks buses, groups and
 * playlists in turn through small readers that fall back when a key is missing or has the wrong
 * type. The two finders then look entries up by exact name.
 */
#include "audiomanager/AudioManagerSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/JsonInput.h"

namespace audiomanager {
namespace {

using nlohmann::json;

// More voices of one sound than any mix could hold.
constexpr float kMaxVoices = 256.0f;

// Volumes and pitches pass through as written, with no range check here. A quoted number such as
// "0.5" is a string, so it gives the fallback.
float Number(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Missing, non-string and empty values all come back as an empty string, so callers need one test
// for an entry without a name.
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Returns a reference, so the fallback is a static array that outlives the call; a local one would
// dangle in the callers' loops.
const json& List(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

}  // namespace

AudioManagerSettings AudioManagerSettings::FromJson(std::string_view text,
                                                    std::string_view origin) {
    AudioManagerSettings out;
    std::optional<json> parsed = engine::JsonInput::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Debug::LogError("Audio set-up " + std::string(origin) +
                                " is not a JSON object; no sounds are set up.");
        return out;
    }
    const json& root = *parsed;
    auto skip = [&](const char* what) {
        engine::Debug::LogError("Audio set-up " + std::string(origin) + ": a " + what +
                                " without a name is skipped.");
    };
    for (const json& b : List(root, "buses")) {
        if (!b.is_object() || Text(b, "name").empty()) {
            skip("bus");
            continue;
        }
        out.buses.push_back({Text(b, "name"), Number(b, "volume", 1.0f)});
    }
    for (const json& g : List(root, "groups")) {
        if (!g.is_object() || Text(g, "name").empty()) {
            skip("sound group");
            continue;
        }
        // The voice count is clamped and then truncated: 0 becomes 1, 2.9 becomes 2 and 1000
        // becomes 256.
        SoundGroupSettings group;
        group.name = Text(g, "name");
        group.volume = Number(g, "volume", 1.0f);
        group.bus = Text(g, "bus");
        group.loop = Flag(g, "loop", false);
        // Cut before the cast: a float past int's range has no int value.
        group.voices = static_cast<int>(std::clamp(Number(g, "voices", 1.0f), 1.0f, kMaxVoices));
        for (const json& v : List(g, "variations")) {
            // A variation that is not an object is dropped without a log line, while one without a
            // clip stays in with an empty clip name.
            if (!v.is_object()) continue;
            group.variations.push_back(
                {Text(v, "clip"), Number(v, "volume", 1.0f), Number(v, "pitch", 1.0f)});
        }
        out.groups.push_back(std::move(group));
    }
    for (const json& p : List(root, "playlists")) {
        if (!p.is_object() || Text(p, "name").empty()) {
            skip("playlist");
            continue;
        }
        PlaylistSettings playlist;
        playlist.name = Text(p, "name");
        playlist.loop = Flag(p, "loop", true);
        for (const json& s : List(p, "songs")) {
            if (!s.is_object()) continue;
            playlist.songs.push_back({Text(s, "clip"), Number(s, "volume", 1.0f)});
        }
        out.playlists.push_back(std::move(playlist));
    }
    return out;
}

AudioManagerSettings AudioManagerSettings::Load(std::string_view resourceName) {
    std::optional<std::string> text = engine::Resources::LoadText(resourceName);
    if (!text) return {};
    return FromJson(*text, resourceName);
}

// The first match wins when names repeat, since FromJson keeps duplicates. The pointer goes into
// the vector, so it holds only until groups changes or the settings go away.
const SoundGroupSettings* AudioManagerSettings::FindGroup(std::string_view name) const {
    for (const auto& g : groups) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

const PlaylistSettings* AudioManagerSettings::FindPlaylist(std::string_view name) const {
    for (const auto& p : playlists) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace audiomanager
