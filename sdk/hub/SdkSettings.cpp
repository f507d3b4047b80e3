#include "sdk/hub/SdkSettings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "json/JsonText.h"

namespace {

struct SdkSettingsService {
    SdkSettings settings;
};

constexpr uintmax_t kMaxFileBytes = 1u << 16;

}  // namespace

SdkSettings SdkSettings::Load(const std::string& dataDir) {
    if (dataDir.empty()) return {};
    const std::filesystem::path path = std::filesystem::path(dataDir) / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        engine::Debug::LogError("SDK settings " + path.string() + " are too large or unreadable; using the defaults");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        engine::Debug::LogError("SDK settings " + path.string() + " cannot be read; using the defaults");
        return {};
    }
    return Parse(text.str(), path.string());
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
    std::string appKey;
    text("adAppKey", appKey);
    s.adAppKey = Secret(std::move(appKey));
    text("analyticsUserId", s.analyticsUserId);
    text("storeWebHost", s.storeWebHost);
    text("regionGateStoreLink", s.regionGateStoreLink);
    text("regionGateHomeLink", s.regionGateHomeLink);
    for (auto it = root->begin(); it != root->end(); ++it) {
        const std::string& key = it.key();
        if (key != "adAppKey" && key != "analyticsUserId" && key != "storeWebHost" && key != "regionGateStoreLink" &&
            key != "regionGateHomeLink")
            engine::Debug::LogWarning("SDK settings " + source + ": unknown field \"" + key.substr(0, 40) +
                                      "\" ignored");
    }
    return s;
}

SdkSettings SdkSettings::Current() {
    engine::World* world = engine::World::Current();
    auto* service = world ? world->GetService<SdkSettingsService>() : nullptr;
    return service ? service->settings : SdkSettings{};
}

void SdkSettings::Install(engine::World& world, SdkSettings settings) {
    if (auto* service = world.GetService<SdkSettingsService>()) {
        service->settings = std::move(settings);
        return;
    }
    world.AddService(std::make_unique<SdkSettingsService>(SdkSettingsService{std::move(settings)}));
}
