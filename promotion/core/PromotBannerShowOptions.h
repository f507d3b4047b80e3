#pragma once
// Where the promotion banner sits and how big it is: the options it was
// last loaded with, compared and copied in place by the hub and the SDK
// layer's banner decision.

#include "promotion/net/PromotEnumerations.h"

namespace PromotSystem {

class PromotBannerShowOptions {
public:
    PromotBannerShowOptions() = default;
    PromotBannerShowOptions(PromotBannerPosition targetPosition, PromotBannerType targetSize)
        : Position(targetPosition), Size(targetSize) {}

    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;
};

}  // namespace PromotSystem
