#pragma once
// The SDK layer's settings for this install: the ad network's app key (a
// secret), the analytics user id, the store's web host, the two links of
// the region gate and the house-ad server (host, banner id, placement id,
// the last a secret). Read from "sdk.json" in the player's data folder and kept
// on the world; every field is empty unless the file sets it. Problems are
// logged by field name, never with a value.

#include <string>
#include <string_view>

#include "sdk/hub/Secret.h"

namespace engine {
class World;
}

struct SdkSettings {
    static constexpr const char* kFileName = "sdk.json";

    Secret adAppKey;
    std::string analyticsUserId;
    // Host of the store's web pages, e.g. "store.example.org"; no scheme.
    std::string storeWebHost;
    // The region gate's links: the maker's store page and home page.
    std::string regionGateStoreLink;
    std::string regionGateHomeLink;
    // The house-ad server: "host" or "host:port", no scheme; unset means no
    // house ads. A host with anything but letters, digits, '.', '-' and
    // one ":port" is refused (it would change where the request goes).
    std::string houseAdHost;
    // This app's banner id at that server.
    std::string houseAdBannerId = kDefaultHouseAdBannerId;
    // 16 lower-case hexadecimal characters; anything else is refused.
    Secret houseAdPlacementId;
    // Authorities trusted on top of the system's for house-ad links (PEM).
    std::string houseAdCaFile;

    static constexpr const char* kDefaultHouseAdBannerId = "24017";

    static bool IsValidHouseAdHost(std::string_view host);
    static bool IsValidPlacementId(std::string_view id);

    // A missing file gives the defaults silently.
    static SdkSettings Load(const std::string& dataDir);
    // `source` names the text in log lines.
    static SdkSettings Parse(std::string_view jsonText, const std::string& source);

    // The current world's settings; the defaults when none were installed.
    static SdkSettings Current();
    static void Install(engine::World& world, SdkSettings settings);
};
