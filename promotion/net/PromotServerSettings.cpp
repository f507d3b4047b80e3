#include "promotion/net/PromotServerSettings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/World.h"
#include "json/JsonText.h"
#include "promotion/net/PromotDebug.h"

namespace PromotSystem {

namespace {

bool IsKeyText(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The world owns the settings through this holder, so Current() can find
// them by type.
struct SettingsService {
    PromotServerSettings settings;
};

}  // namespace

PromotServerSettings PromotServerSettings::Load(const std::string& dataDir) {
    std::filesystem::path path = std::filesystem::path(dataDir) / kFileName;
    std::error_code ec;
    if (dataDir.empty() || !std::filesystem::exists(path, ec)) return {};
    if (std::filesystem::file_size(path, ec) > (1u << 20) || ec) {
        PromotDebug::LogError(path.string() + " is too large or unreadable; no promotion server");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

PromotServerSettings PromotServerSettings::Parse(std::string_view jsonText, const std::string& source) {
    PromotServerSettings s;
    std::string error;
    auto root = jsonmap::JsonText::Parse(jsonText, &error);
    if (!root || !root->is_object()) {
        PromotDebug::LogError(source + " is not a JSON object; no promotion server");
        return s;
    }
    auto text = [&](const char* key, std::string& out) {
        auto it = root->find(key);
        if (it == root->end() || it->is_null()) return;
        if (!it->is_string()) {
            PromotDebug::LogError(source + ": " + key + " must be text");
            return;
        }
        out = it->get<std::string>();
    };
    auto number = [&](const char* key, long& out) {
        auto it = root->find(key);
        if (it == root->end()) return;
        if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 600000) {
            PromotDebug::LogError(source + ": " + key + " must be a whole number of milliseconds");
            return;
        }
        out = static_cast<long>(it->get<long long>());
    };
    text("address", s.address);
    text("appKey", s.appKey);
    text("appSecretId", s.appSecretId);
    text("caFile", s.caFile);
    number("connectTimeoutMs", s.connectTimeoutMs);
    number("totalTimeoutMs", s.totalTimeoutMs);
    if (!s.caFile.empty() && std::filesystem::path(s.caFile).is_relative())
        s.caFile = (std::filesystem::path(source).parent_path() / s.caFile).string();
    std::string problem = s.Problem();
    if (!problem.empty() && !s.address.empty()) PromotDebug::LogError(source + ": " + problem);
    return s;
}

std::string PromotServerSettings::Problem() const {
    if (address.empty()) return "promotion server address is not set";
    if (address.rfind("https://", 0) != 0 || address.size() <= 8 || address.back() == '/')
        return "address must be https://host[:port] without a trailing /";
    if (!IsKeyText(appKey)) return "appKey is not 32 lower-case hexadecimal characters";
    if (!IsKeyText(appSecretId)) return "appSecretId is not 32 lower-case hexadecimal characters";
    return {};
}

const PromotServerSettings* PromotServerSettings::Current() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    auto* service = world->GetService<SettingsService>();
    return service ? &service->settings : nullptr;
}

void PromotServerSettings::Install(engine::World& world, PromotServerSettings settings) {
    if (auto* service = world.GetService<SettingsService>()) {
        service->settings = std::move(settings);
        return;
    }
    world.AddService(std::make_unique<SettingsService>(SettingsService{std::move(settings)}));
}

}  // namespace PromotSystem
