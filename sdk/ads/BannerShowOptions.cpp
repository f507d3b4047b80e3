/*
 * Converts banner options to and from JSON, writing both enums as words instead of numbers.
 */
#include "sdk/ads/BannerShowOptions.h"

// No default case, so a compiler can warn when a new position is left out. A value outside the
// enum gives "UNKNOWN", which from_json refuses.
const char* PositionName(ads::BannerPosition position) {
    switch (position) {
        case ads::BannerPosition::TOP: return "TOP";
        case ads::BannerPosition::BOTTOM: return "BOTTOM";
    }
    return "UNKNOWN";
}

// Reading the result back works as long as EnumName gives the same words that from_json compares
// against.
void to_json(nlohmann::json& j, const BannerShowOptions& options) {
    j = nlohmann::json{{"Position", PositionName(options.Position)},
                       {"Size", PromotSystem::EnumName(options.Size)}};
}

void from_json(const nlohmann::json& j, BannerShowOptions& options) {
    // Without this check an array or a number would pass unnoticed, because find on a non-object
    // simply returns end().
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "banner options must be an object", &j);
    if (auto it = j.find("Position"); it != j.end()) {
        const std::string name = it->get<std::string>();
        // The match is exact: "top" throws just as an unknown word does.
        if (name == "TOP")
            options.Position = ads::BannerPosition::TOP;
        else if (name == "BOTTOM")
            options.Position = ads::BannerPosition::BOTTOM;
        else
            throw nlohmann::json::type_error::create(302, "Position must be TOP or BOTTOM", &j);
    }
    if (auto it = j.find("Size"); it != j.end()) {
        const std::string name = it->get<std::string>();
        if (name == "SmartBanner")
            options.Size = PromotSystem::PromotBannerType::SmartBanner;
        else if (name == "Banner")
            options.Size = PromotSystem::PromotBannerType::Banner;
        else
            throw nlohmann::json::type_error::create(302, "Size must be SmartBanner or Banner", &j);
    }
}
