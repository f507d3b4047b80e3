#pragma once
// Where the ad network's banner sits and which size kind it has. The banner
// components, the hub and the ad wrapper pass these records around; the
// wrapper keeps the options it last loaded with in one record of its own.
// In scene files: {"Position": "TOP" | "BOTTOM", "Size": "SmartBanner" | "Banner"}.

#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdClient.h"
#include "promotion/net/PromotEnumerations.h"

class BannerShowOptions {
public:
    BannerShowOptions() = default;
    BannerShowOptions(ads::BannerPosition targetPosition, PromotSystem::PromotBannerType targetSize)
        : Position(targetPosition), Size(targetSize) {}

    ads::BannerPosition Position = ads::BannerPosition::TOP;
    PromotSystem::PromotBannerType Size = PromotSystem::PromotBannerType::SmartBanner;

    // The network's fixed banner for Banner, else its screen-wide banner.
    ads::AdSize GetBannerSize() const {
        return Size == PromotSystem::PromotBannerType::Banner ? ads::AdSize::Banner() : ads::AdSize::Smart();
    }
    friend bool operator==(const BannerShowOptions& a, const BannerShowOptions& b) {
        return a.Position == b.Position && a.Size == b.Size;
    }
};

const char* PositionName(ads::BannerPosition position);

void to_json(nlohmann::json& j, const BannerShowOptions& options);
// Throws the JSON library's type error on a wrong value, which the field
// reader reports; missing parts keep their values.
void from_json(const nlohmann::json& j, BannerShowOptions& options);
