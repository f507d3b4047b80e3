/*
 * Turns the JSON settings file into an SdkSettings value and keeps one installed value per world.
 * Load reads the file and passes its text to Parse, which starts from the defaults and overwrites
 * them field by field. A document that cannot be parsed costs all settings, while a bad field
 * costs only itself. Neither of them touches the world: the result reaches Current only after a
 * caller hands it to Install.
 */
#include "sdk/hub/SdkSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/text/SmallFile.h"
#include "json/JsonText.h"

namespace {

// Local to this file, so Install and Current are the only way to the stored settings.
struct SdkSettingsService {
    SdkSettings settings;
};

// 65536 bytes; a larger file is refused as a whole, not cut.
constexpr uintmax_t kMaxFileBytes = 1u << 16;

}  // namespace

SdkSettings SdkSettings::Load(const std::string& dataDir) {
    // An empty folder would otherwise make the path relative and read "sdk.json" from the working
    // directory.
    if (dataDir.empty()) return {};
    const std::filesystem::path path = std::filesystem::path(dataDir) / kFileName;
    engine::SmallFileRead file = engine::ReadSmallFile(path, kMaxFileBytes);
    switch (file.outcome) {
        case engine::SmallFileRead::Outcome::Read: break;
        case engine::SmallFileRead::Outcome::Missing: return {};
        case engine::SmallFileRead::Outcome::TooLarge:
            engine::Debug::LogError("SDK settings " + path.string() + " are too large or unreadable; using the defaults");
            return {};
        case engine::SmallFileRead::Outcome::Unreadable:
            engine::Debug::LogError("SDK settings " + path.string() + " cannot be read; using the defaults");
            return {};
    }
    return Parse(file.text, path.string());
}

SdkSettings SdkSettings::Parse(std::string_view jsonText, const std::string& source) {
    SdkSettings s;
    std::string why;
    auto root = jsonmap::JsonText::Parse(jsonText, &why);
    if (!root || !root->is_object()) {
        // The parser's reason may quote the text, and the text holds a secret.
        engine::Debug::LogError("SDK settings " + source + (root ? " are not a JSON object" : " are not valid JSON") +
                                "; using the defaults");
        return s;
    }
    // An absent, null or wrongly typed field leaves the target untouched, so the banner id stays
    // "24017". An empty string in the file does overwrite the default.
    auto text = [&](const char* key, std::string& out) {
        auto it = root->find(key);
        if (it == root->end() || it->is_null()) return;
        if (!it->is_string()) {
            engine::Debug::LogError("SDK settings " + source + ": field \"" + key +
                                    "\" must be a text; keeping the default");
            return;
        }
        out = it->get<std::string>();
    };
    // Secret gives no write access to its value, so the key is read into a plain string and moved
    // in.
    std::string appKey;
    text("adAppKey", appKey);
    s.adAppKey = Secret(std::move(appKey));
    text("analyticsUserId", s.analyticsUserId);
    text("storeWebHost", s.storeWebHost);
    text("regionGateStoreLink", s.regionGateStoreLink);
    text("regionGateHomeLink", s.regionGateHomeLink);
    text("houseAdHost", s.houseAdHost);
    // Empty means unset and passes without a message. A malformed host is cleared, because an
    // empty host is what turns house ads off.
    if (!s.houseAdHost.empty() && !IsValidHouseAdHost(s.houseAdHost)) {
        engine::Debug::LogError("SDK settings " + source + ": field \"houseAdHost\" is not a host name; house ads are off");
        s.houseAdHost.clear();
    }
    text("houseAdBannerId", s.houseAdBannerId);
    text("houseAdCaFile", s.houseAdCaFile);
    std::string placement;
    text("houseAdPlacementId", placement);
    if (!placement.empty() && !IsValidPlacementId(placement)) {
        engine::Debug::LogError("SDK settings " + source +
                                ": field \"houseAdPlacementId\" must be 16 lower-case hexadecimal characters; "
                                "keeping the default");
        placement.clear();
    }
    s.houseAdPlacementId = Secret(std::move(placement));
    // Must name each key read above; a field added there but not here would be read and still
    // logged as unknown.
    static constexpr std::string_view kKnown[] = {"adAppKey",         "analyticsUserId",    "storeWebHost",
                                                  "regionGateStoreLink", "regionGateHomeLink", "houseAdHost",
                                                  "houseAdBannerId",  "houseAdPlacementId", "houseAdCaFile"};
    // Unknown keys only cause a warning, with the name cut to 40 characters to keep the log line
    // short.
    for (auto it = root->begin(); it != root->end(); ++it) {
        const std::string& key = it.key();
        if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown))
            engine::Debug::LogWarning("SDK settings " + source + ": unknown field \"" + key.substr(0, 40) +
                                      "\" ignored");
    }
    return s;
}

bool SdkSettings::IsValidHouseAdHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    for (char c : name) {
        // The cast is needed because isalnum is undefined for negative char values, which
        // non-ASCII bytes can give.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    }
    if (colon == std::string_view::npos) return true;
    std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    return std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length is tested first; "0123456789abcdef" passes, the same text with a capital "A" does
// not.
bool SdkSettings::IsValidPlacementId(std::string_view id) {
    return id.size() == 16 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Returns a copy, so a value taken earlier does not follow a later Install.
SdkSettings SdkSettings::Current() {
    engine::World* world = engine::World::Current();
    auto* service = world ? world->GetService<SdkSettingsService>() : nullptr;
    return service ? service->settings : SdkSettings{};
}

void SdkSettings::Install(engine::World& world, SdkSettings settings) {
    // A repeated call replaces the settings inside the existing service, so no second one is
    // added.
    if (auto* service = world.GetService<SdkSettingsService>()) {
        service->settings = std::move(settings);
        return;
    }
    world.AddService(std::make_unique<SdkSettingsService>(SdkSettingsService{std::move(settings)}));
}
