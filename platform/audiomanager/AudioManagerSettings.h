#pragma once
// The set-up of the audio manager as a JSON asset under assets/resources/:
// buses, sound groups with their variations, and playlists of songs.
//
//   {"buses": [{"name": "UI", "volume": 1}],
//    "groups": [{"name": "Buy", "volume": 0.8, "bus": "UI", "voices": 2,
//                "variations": [{"clip": "Audio/buy", "volume": 1, "pitch": 1}]}],
//    "playlists": [{"name": "Cover", "loop": true,
//                   "songs": [{"clip": "Audio/cover", "volume": 1}]}]}
//
// Clip names are audio clip resource names. Unknown keys are ignored;
// entries without a name are skipped with a logged error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audiomanager {

struct BusSettings {
    std::string name;
    float volume = 1.0f;
};

struct VariationSettings {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
};

struct SoundGroupSettings {
    std::string name;
    // Multiplies every variation's volume.
    float volume = 1.0f;
    // Empty for none.
    std::string bus;
    bool loop = false;
    // Sources per variation, so a sound can overlap itself; at least 1.
    int voices = 1;
    std::vector<VariationSettings> variations;
};

struct SongSettings {
    std::string clip;
    float volume = 1.0f;
};

struct PlaylistSettings {
    std::string name;
    // Starts over after the last song; otherwise the list stops there.
    bool loop = true;
    std::vector<SongSettings> songs;
};

struct AudioManagerSettings {
    std::vector<BusSettings> buses;
    std::vector<SoundGroupSettings> groups;
    std::vector<PlaylistSettings> playlists;

    // `origin` names the text in log lines. A text that is not a JSON
    // object gives empty settings and a logged error.
    static AudioManagerSettings FromJson(std::string_view text, std::string_view origin);
    // Reads the text asset `resourceName`; empty settings (logged) when it
    // is missing or malformed.
    static AudioManagerSettings Load(std::string_view resourceName);

    const SoundGroupSettings* FindGroup(std::string_view name) const;
    const PlaylistSettings* FindPlaylist(std::string_view name) const;
};

}  // namespace audiomanager
