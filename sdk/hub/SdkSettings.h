#pragma once
// The SDK layer's settings for this install: the ad network's app key (a
// secret), the analytics user id, the store's web host and the two links of
// the region gate. Read from "sdk.json" in the player's data folder and kept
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

    // A missing file gives the defaults silently.
    static SdkSettings Load(const std::string& dataDir);
    // `source` names the text in log lines.
    static SdkSettings Parse(std::string_view jsonText, const std::string& source);

    // The current world's settings; the defaults when none were installed.
    static SdkSettings Current();
    static void Install(engine::World& world, SdkSettings settings);
};
