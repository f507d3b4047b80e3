#pragma once
// Where the promotion server is and how the game proves who it is: the
// address, the app key and the signing secret (both secret: never logged,
// never in an error text), and an extra certificate authority to trust.
// Read from "promotion.json" in the player's data folder, overridable from
// the command line, and kept on the world as a service.

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace PromotSystem {

struct PromotServerSettings {
    static constexpr const char* kFileName = "promotion.json";

    // "https://host:port", no trailing "/"; empty: no server, every request
    // fails at once.
    std::string address;
    std::string appKey;
    std::string appSecretId;
    // PEM file of an authority trusted on top of the system's.
    std::string caFile;
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;

    // A missing file gives no server, silently; problems are logged by
    // field name only.
    static PromotServerSettings Load(const std::string& dataDir);
    static PromotServerSettings Parse(std::string_view jsonText, const std::string& source);

    // Why no request may be sent ("" when they may). Names fields, never
    // their values.
    std::string Problem() const;

    // The current world's settings; null when none were installed.
    static const PromotServerSettings* Current();
    static void Install(engine::World& world, PromotServerSettings settings);
};

}  // namespace PromotSystem
